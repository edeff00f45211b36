# The teacher's side of a class with real accounts and groups (made for the test and removed
# after): root makes the class folder, children drop their reports in it, a teacher reads the
# class and sets its practice sets, and a child can do neither.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import datetime
import os
import pwd
import grp
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from accounts import login_identity, make_account, make_group
from installed_program import hive_numbers
from report_samples import report_block

WAIT_SECONDS = 60


def stat_line(path):
    """Owner, group, mode and access lists of path, as the class folder's table gives them."""
    look = os.lstat(path)
    acl = subprocess.run(["getfacl", "--omit-header", "--absolute-names", "--numeric",
                          str(path)], capture_output=True, text=True, check=True)
    entries = [line for line in acl.stdout.splitlines() if line and not line.startswith("#")]
    return (pwd.getpwuid(look.st_uid).pw_name, grp.getgrgid(look.st_gid).gr_name,
            oct(look.st_mode & 0o7777), entries)


class TeacherTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("needs root, to make accounts and groups")
        stage = Path(os.environ["DUDEVAR_STAGE"])
        # The program installed by root where every account may run it.
        cls.folder = Path(tempfile.mkdtemp(prefix="dudevar-teacher-"))
        cls.addClassCleanup(shutil.rmtree, cls.folder, ignore_errors=True)
        os.chmod(cls.folder, 0o755)
        cls.install = cls.folder / "prefix"
        shutil.copytree(stage, cls.install, symlinks=True)
        cls.program = cls.install / "bin" / "dudevar-progress"
        tag = f"dv{os.getpid() % 100000}"
        cls.class_group = cls.make_group(f"{tag}class")
        cls.teachers_group = cls.make_group(f"{tag}teach")
        cls.children = [cls.make_account(f"{tag}c{n}", cls.class_group) for n in (1, 2, 3)]
        cls.teacher = cls.make_account(f"{tag}t", cls.teachers_group)
        cls.root = cls.folder / "classes"
        cls.root.mkdir(mode=0o755)
        cls.class_folder = cls.root / "3a"

    @classmethod
    def make_group(cls, name):
        return grp.getgrnam(make_group(name, cls.addClassCleanup))

    @classmethod
    def make_account(cls, name, group):
        return make_account(name, cls.addClassCleanup, group.gr_name)

    def run_as(self, account, *command):
        """Runs command as account with its groups as a login gives them."""
        env = {"HOME": account.pw_dir, "USER": account.pw_name, "LOGNAME": account.pw_name,
               "PATH": "/usr/bin:/bin", "LANG": "C.UTF-8"}
        return subprocess.run(list(command), env=env, cwd="/", capture_output=True, text=True,
                              timeout=WAIT_SECONDS, **login_identity(account))

    def progress_as(self, account, *arguments):
        return self.run_as(account, str(self.program), *arguments)

    def append_as(self, account, name, data):
        """Appends data to reports/NAME as account, as the drill does: made 0640 by its first
        block, appended to after."""
        path = self.class_folder / "reports" / name
        code = ("import os, sys\n"
                "fd = os.open(sys.argv[1], os.O_WRONLY | os.O_CREAT | os.O_APPEND | os.O_NOFOLLOW,"
                " 0o640)\n"
                "os.write(fd, bytes.fromhex(sys.argv[2]))\n")
        made = self.run_as(account, "python3", "-c", code, str(path), data.hex())
        self.assertEqual(made.returncode, 0, made.stderr)

    def test_a_class_made_by_root_read_and_set_by_its_teacher(self):
        # Root makes the class folder, twice: the second run changes nothing.
        arguments = ["--create-class", str(self.class_folder), "--group",
                     self.class_group.gr_name, "--teachers", self.teachers_group.gr_name]
        for _ in range(2):
            made = subprocess.run([str(self.program), *arguments], capture_output=True,
                                  text=True, timeout=WAIT_SECONDS)
            self.assertEqual(made.returncode, 0, made.stderr)
        klass, teachers = self.class_group.gr_name, self.teachers_group.gr_name
        tid = self.teachers_group.gr_gid
        self.assertEqual(stat_line(self.class_folder),
                         ("root", klass, "0o2770",
                          ["user::rwx", "group::--x", f"group:{tid}:rwx", "mask::rwx",
                           "other::---", "default:user::rwx", "default:group::r-x", f"default:group:{tid}:rwx",
                           "default:mask::rwx", "default:other::---"]))
        self.assertEqual(stat_line(self.class_folder / "settings.reg"),
                         ("root", klass, "0o640", ["user::rw-", "group::r--",
                                                    f"group:{tid}:r--", "mask::r--",
                                                    "other::---"]))
        self.assertEqual(stat_line(self.class_folder / "children"),
                         ("root", teachers, "0o2771", ["user::rwx", "group::rwx",
                                                       "other::--x"]))
        self.assertEqual(stat_line(self.class_folder / "reports"),
                         ("root", teachers, "0o3753", ["user::rwx", "group::r-x",
                                                       "other::-wx"]))

        # Each child drops its own report; the second child also squats a file in the third's
        # name, which is never counted.
        first, second, third = self.children
        day = datetime.datetime(2026, 3, 2, 9, 0)
        blocks = {
            first: [report_block(day, [("A", 3, 1), ("g", 2, 2)]),
                    report_block(day + datetime.timedelta(days=1), [("A", 1, 3)])],
            second: [report_block(day, [("A", 4, 0), ("7", 1, 1)])],
            third: [report_block(day + datetime.timedelta(days=2), [("g", 0, 4)])],
        }
        for child, data in blocks.items():
            for block in data:
                self.append_as(child, f"{child.pw_name}@pc1.txt", block)
        self.append_as(second, f"{third.pw_name}@pc2.txt",
                       report_block(day, [("g", 40, 0)]))

        # The teacher's summary: each child's exact figures, the squatted file named and left out.
        summary = self.progress_as(self.teacher, "--class", str(self.class_folder), "--summary")
        self.assertEqual(summary.returncode, 0, summary.stderr)
        self.assertEqual(summary.stdout.splitlines(), [
            "Child\tCharacter\tSessions\tRight\tWrong\tPercent\tLast asked\tChange",
            f"{first.pw_name}\tA\t2\t4\t4\t50\t2026-03-03 09:00\t",
            f"{first.pw_name}\tg\t1\t2\t2\t50\t2026-03-02 09:00\t",
            f"{second.pw_name}\tA\t1\t4\t0\t100\t2026-03-02 09:00\t",
            f"{second.pw_name}\t7\t1\t1\t1\t50\t2026-03-02 09:00\t",
            f"{third.pw_name}\tg\t1\t0\t4\t0\t2026-03-04 09:00\t",
        ])
        squatted = self.class_folder / "reports" / f"{third.pw_name}@pc2.txt"
        self.assertEqual(summary.stderr, f"dudevar-progress: {squatted} belongs to "
                         f"{second.pw_name}, not to {third.pw_name}, and was not counted\n")

        # The teacher sets the class's characters (below 60 % for at least half of the children
        # asked: A for one of two, 7 for one of one, g for two of two; the squatted file's g
        # counts for nobody) and another set for the first child.
        settings = self.class_folder / "settings.reg"
        practise = self.progress_as(self.teacher, "--class", str(self.class_folder),
                                    "--practise", "--below", "60")
        self.assertEqual((practise.returncode, practise.stdout), (0, "A 7 g\n"),
                         practise.stderr)
        self.assertEqual({name for name, value in hive_numbers(settings.read_bytes()).items()
                          if value}, {"A", "7", "gs"})
        self.assertEqual(pwd.getpwuid(settings.stat().st_uid).pw_name, self.teacher.pw_name)
        self.assertEqual(stat_line(settings)[1:],
                         (klass, "0o640", ["user::rw-", "group::r--", f"group:{tid}:r--",
                                           "mask::r--", "other::---"]))
        own = self.class_folder / "children" / f"{first.pw_name}.reg"
        practise = self.progress_as(self.teacher, "--class", str(self.class_folder),
                                    "--practise", "--child", first.pw_name, "--below", "51")
        self.assertEqual((practise.returncode, practise.stdout), (0, "A g\n"), practise.stderr)
        self.assertEqual({name for name, value in hive_numbers(own.read_bytes()).items()
                          if value}, {"A", "gs"})
        self.assertEqual(stat_line(own)[1:],
                         (teachers, "0o660", ["user::rw-", f"user:{first.pw_uid}:r--",
                                              "group::rw-", "mask::rw-", "other::---"]))

        # The first child reads its own set and the class's, and can change neither, nor read,
        # list or remove another child's report.
        before = settings.read_bytes()
        for command in (["cat", str(own)], ["cat", str(settings)]):
            self.assertEqual(self.run_as(first, *command).returncode, 0, command)
        other = self.class_folder / "reports" / f"{second.pw_name}@pc1.txt"
        refused = [
            ["sh", "-c", f"echo x >> {settings}"],
            ["sh", "-c", f"echo x > {self.class_folder}/settings.reg.new"],
            ["cat", str(other)],
            ["ls", str(self.class_folder / "reports")],
            ["ls", str(self.class_folder)],
            ["rm", "-f", str(other)],
            ["sh", "-c", f"echo x >> {other}"],
            ["ls", str(self.class_folder / "children")],
        ]
        for command in refused:
            ran = self.run_as(first, *command)
            self.assertNotEqual(ran.returncode, 0, command)
            # The sticky reports folder refuses another's file's removal as not permitted.
            self.assertRegex(ran.stderr, "Permission denied|Operation not permitted", command)
        practise = self.progress_as(first, "--class", str(self.class_folder), "--practise")
        self.assertEqual(practise.returncode, 1)
        self.assertEqual(practise.stderr, f"dudevar-progress: cannot read "
                         f"{self.class_folder / 'reports'}: Permission denied\n")
        self.assertEqual(settings.read_bytes(), before)
        self.assertTrue(other.exists())


if __name__ == "__main__":
    unittest.main()
