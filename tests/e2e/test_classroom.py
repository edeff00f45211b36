# A class on the school's file server: groups, children and a teacher made for the test (and
# removed after), the class folder made by hand as README says, on a local folder and on an SFTP
# share served on the loopback and mounted per child through FUSE with sshfs; each child's drill,
# its Setup, its reports, what it may not do, and the server stopped and hung during a drill.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
import ctypes
import grp
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import unittest
from pathlib import Path

from accounts import login_identity, make_account, make_group
from installed_program import (ProgramTestCase, characters_only, hive_numbers, hive_text,
                               report_blocks)
from templates import MAIN, REPORT, SETUP
from x_server import WAIT_SECONDS, image_pixels, wait_for

HOST = socket.gethostname()
SFTP_SERVER = "/usr/lib/openssh/sftp-server"
# What the class sets for every child, and what the teacher sets for ann alone.
CLASS_VALUES = dict(characters_only("K"), SOUND=0, MAX_TIMER=5)
ANNS_VALUES = characters_only("M")


def string_hive(name, value):
    return (f'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QUORVEX\\DUDEVAR]\r\n'
            f'"{name}"="{value}"\r\n\r\n').encode()


def as_account(account, *command, **options):
    """Runs command as account, in the groups a login gives it."""
    return subprocess.run(command, **login_identity(account),
                          env=dict(os.environ, HOME=account.pw_dir), cwd="/",
                          capture_output=True, timeout=WAIT_SECONDS, **options)


# What a child tries on files not its own, each in a Python line run as the child; every one
# must fail with a permission error.
FORBIDDEN = {
    "read another child's settings": "open('{c}/children/{ann}.reg').read()",
    "list the children's settings": "os.listdir('{c}/children')",
    "make settings of its own": "open('{c}/children/{me}.reg', 'w')",
    "list the reports": "os.listdir('{c}/reports')",
    "read another child's report": "open('{c}/reports/{ann}@{host}.txt').read()",
    "append to another child's report": "open('{c}/reports/{ann}@{host}.txt', 'a')",
    "remove another child's report": "os.unlink('{c}/reports/{ann}@{host}.txt')",
    "rename another child's report": "os.rename('{c}/reports/{ann}@{host}.txt', '{c}/reports/x')",
    "change the class's settings": "open('{c}/settings.reg', 'a')",
    "remove the class's settings": "os.unlink('{c}/settings.reg')",
    "replace the class's settings": "open('{c}/new.reg', 'w')",
    "list the class": "os.listdir('{c}')",
}


class ClassroomTest(ProgramTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.folder = Path(tempfile.mkdtemp(prefix="dudevar-classroom-"))
        cls.addClassCleanup(shutil.rmtree, cls.folder, ignore_errors=True)
        os.chmod(cls.folder, 0o755)
        cls.install = cls.folder / "prefix"
        shutil.copytree(cls.stage, cls.install, symlinks=True)
        cls.machine_hive = cls.install / "etc" / "dudevar" / "system.reg"

    def setUp(self):
        """The class's group, the teachers' group, a teacher and four children, new for each
        test."""
        self.prefix = f"dvc{os.getpid() % 100000}"
        self.class_group = self.make_group("k")
        self.teachers_group = self.make_group("t")
        self.teacher = self.make_account("teach", self.teachers_group)
        self.children = {name: self.make_account(name, self.class_group)
                         for name in ("ann", "bob", "cy", "dee")}

    # ---- Accounts, groups and the class folder.

    def make_group(self, suffix):
        return make_group(self.prefix + suffix, self.addCleanup)

    def make_account(self, suffix, group):
        return make_account(self.prefix + suffix, self.addCleanup, group)

    def login(self, name):
        return self.children[name].pw_name

    def make_class(self, root):
        """The class folder 3a in root, made by hand as README's table says; the teacher then
        writes the class's settings and ann's own. Returns the class folder."""
        os.chmod(root, 0o755)
        klass = root / "3a"
        teachers, class_group = self.teachers_group, self.class_group
        commands = f"""
            install -d -o root -g {class_group} -m 2770 {klass}
            setfacl -m group::--x,group:{teachers}:rwx,mask::rwx {klass}
            setfacl -m default:group::r-x,default:group:{teachers}:rwx {klass}
            printf 'REGEDIT4\\r\\n\\r\\n[HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\QUORVEX\\\\DUDEVAR]\\r\\n\\r\\n' \
                > {klass}/settings.reg
            chown root:{class_group} {klass}/settings.reg && chmod 0640 {klass}/settings.reg
            install -d -o root -g {teachers} -m 2771 {klass}/children
            install -d -o root -g {teachers} -m 3753 {klass}/reports
            """
        subprocess.run(["sh", "-ec", commands], check=True, capture_output=True)
        self.teacher_writes(klass / "settings.reg", CLASS_VALUES)
        ann = klass / "children" / f"{self.login('ann')}.reg"
        self.teacher_writes(ann, ANNS_VALUES)
        written = as_account(self.teacher, "setfacl", "-m", f"user:{self.login('ann')}:r--",
                             str(ann))
        self.assertEqual(written.returncode, 0, written.stderr)
        return klass

    def teacher_writes(self, path, values):
        """The teacher replaces a class hive, as the teacher's tool does: a file written beside
        it, then renamed over it."""
        written = as_account(self.teacher, "sh", "-ec", 'cat > "$1.new" && mv "$1.new" "$1"',
                             "sh", str(path), input=hive_text(values))
        self.assertEqual(written.returncode, 0, written.stderr)

    def set_class_root(self, root):
        self.machine_hive.write_bytes(string_hive("CLASS_ROOT", root))
        self.addCleanup(self.machine_hive.write_bytes, self.machine_hive.read_bytes())

    # ---- The drill.

    def start_as(self, name):
        return self.start(None, installed=self.install, account=self.children[name])

    def drill(self, name, character, report_file=None):
        """One run as the child: the picture of the character it is asked, the right answer,
        time-up; waits for the block in the class's report_file when given. Returns the run."""
        program = self.start_as(name)
        main = program.window(MAIN)
        picture = image_pixels(self.install / "bin" / "letters" / f"{character}.bmp")
        wait_for(lambda: main.shows_image("IDC_PICTURE", picture), f"the picture of {character}")
        program.wait_first_tick(main)
        main.type(character.lower())
        report = program.window(REPORT)
        if report_file is not None:
            wait_for(lambda: report_file.exists()
                     and report_file.read_bytes() == program.report_bytes(),
                     f"the block in {report_file}")
        report.key("Return")
        self.assertEqual(program.wait_exit(), 0)
        return program

    def forbidden_attempts(self, name, klass):
        """The attempts of FORBIDDEN that did not fail with a permission error, as the child."""
        lines = [f"try:\n    {code}\nexcept PermissionError:\n    pass\nelse:\n"
                 f"    print({what!r})\n" for what, code in FORBIDDEN.items()]
        script = "import os\n" + "".join(lines).format(c=klass, me=self.login(name),
                                                        ann=self.login("ann"), host=HOST)
        ran = as_account(self.children[name], "python3", "-c", script, text=True)
        self.assertEqual(ran.stderr, "")
        return ran.stdout.splitlines()

    def outbox_blocks(self, name):
        outboxes = Path(self.children[name].pw_dir) / ".local/share/dudevar/classes"
        return sorted(path.read_bytes() for path in outboxes.rglob("*.blk"))

    # ---- The tests.

    def test_a_class_on_a_local_folder(self):
        root = self.folder / "classes"
        root.mkdir()
        klass = self.make_class(root)
        self.set_class_root(str(root))
        reports = klass / "reports"

        # Each child's start drills exactly its set; each block reaches the class, byte for byte.
        for name, character in (("ann", "M"), ("bob", "K"), ("cy", "K")):
            with self.subTest(child=name):
                report_file = reports / f"{self.login(name)}@{HOST}.txt"
                program = self.drill(name, character, report_file)
                self.assertEqual(report_blocks(report_file.read_bytes()),
                                 [f"{character}\t\t1\t\t0\t\t100\r\r\n".encode()])
                self.assertEqual((report_file.stat().st_uid, report_file.stat().st_mode & 0o7777,
                                  grp.getgrgid(report_file.stat().st_gid).gr_name),
                                 (self.children[name].pw_uid, 0o640, self.teachers_group))
                # The account's hive keeps its own values, never the class's.
                self.assertEqual(hive_numbers(program.hive_bytes())["SOUND"], 1)

        # Setup: the class's values greyed out, a click on one changes nothing, the line shows;
        # OK stores the rest.
        program = self.start_as("bob")
        main = program.window(MAIN)
        main.click("IDC_SETUP")
        setup = program.window(SETUP)
        note = setup.capture(*setup.control_rect("IDC_CLASS_NOTE"))
        self.assertGreater(len(set(zip(note[0::3], note[1::3], note[2::3]))), 1, "no note")
        setup.click(text="K")
        setup.click("IDC_PICTURE_BOX")
        setup.click("IDOK")
        program.wait_hidden(SETUP)
        stored = hive_numbers(program.hive_bytes())
        self.assertEqual((stored["PICTURE"], stored["K"], stored["A"], stored["SOUND"]),
                         (0, 1, 1, 1))
        main.key("Escape")
        self.assertEqual(program.wait_exit(), 0)

        # What a child may not do to others' files.
        for name in ("bob", "cy"):
            with self.subTest(child=name):
                self.assertEqual(self.forbidden_attempts(name, klass), [])

        # A report file squatted by another child: never written to, the block waits, the drill
        # shows its report as always.
        squatted = reports / f"{self.login('dee')}@{HOST}.txt"
        made = as_account(self.children["cy"], "sh", "-c", f"echo mine > {squatted}")
        self.assertEqual(made.returncode, 0, made.stderr)
        program = self.drill("dee", "K")
        wait_for(lambda: self.outbox_blocks("dee") == [program.report_bytes()],
                 "the block in dee's outbox")
        self.assertEqual(squatted.read_bytes(), b"mine\n")

        # The teacher's summary: the three children's figures from their drills' blocks, the
        # squatted file named and left out.
        summary = as_account(self.teacher, str(self.install / "bin" / "dudevar-progress"),
                             "--class", str(klass), "--summary", text=True)
        self.assertEqual(summary.returncode, 0, summary.stderr)
        lines = summary.stdout.splitlines()
        self.assertEqual(lines[0], "Child\tCharacter\tSessions\tRight\tWrong\tPercent\t"
                         "Last asked\tChange")
        self.assertEqual([line.split("\t")[:6] for line in lines[1:]],
                         [[self.login(name), character, "1", "1", "0", "100"]
                          for name, character in (("ann", "M"), ("bob", "K"), ("cy", "K"))])
        self.assertEqual(summary.stderr, f"dudevar-progress: {squatted} belongs to "
                         f"{self.login('cy')}, not to {self.login('dee')}, and was not counted\n")

    def test_a_class_on_an_sftp_share_with_the_server_stopped_and_hung(self):
        served = self.folder / "served"
        served.mkdir()
        klass = self.make_class(served)
        self.set_class_root("~/classes")
        servers = {}
        for name in ("ann", "bob"):
            servers[name] = SftpServer(self.children[name])
            self.addCleanup(servers[name].stop)
            mount = SshfsMount(self.children[name], servers[name].port, served)
            self.addCleanup(mount.unmount)
            mount.wait_ready()
        report_file = klass / "reports" / f"{self.login('ann')}@{HOST}.txt"

        program = self.drill("ann", "M", report_file)
        self.assertEqual(report_blocks(report_file.read_bytes()), [b"M\t\t1\t\t0\t\t100\r\r\n"])
        self.assertEqual(self.forbidden_attempts("bob", Path(self.children["bob"].pw_dir)
                                                 / "classes/3a"), [])

        # Stopped, then hung, during a drill: the drill runs on with the values read last and
        # shows its report at once; the server back, the next start delivers the block, once.
        for pause in (servers["ann"].stop, servers["ann"].hang):
            with self.subTest(server=pause.__name__):
                program = self.start_as("ann")
                main = program.window(MAIN)
                program.wait_first_tick(main)
                pause()
                main.type("m")
                program.window(REPORT).key("Return")
                self.assertEqual(program.wait_exit(), 0)
                delivered = report_file.read_bytes()
                self.assertEqual(len(report_blocks(program.report_bytes())),
                                 len(report_blocks(delivered)) + 1)

                # A start while the server is still away drills the class's set all the same.
                self.drill("ann", "M")
                servers["ann"].resume()
                program = self.start_as("ann")
                program.wait_first_tick(program.window(MAIN))
                wait_for(lambda: report_file.read_bytes() == program.report_bytes(),
                         "the blocks delivered")
                program.close()
                self.assertEqual(report_file.read_bytes(), program.report_bytes())


class SftpServer:
    """OpenSSH's SFTP server on a loopback port, run as the account for each connection, as a
    file server serves each user as that user."""

    def __init__(self, account):
        self.account = account
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.process = None
        self.resume()

    def resume(self):
        """Starts the server, or lets a hung one go on."""
        if self.process is not None and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGCONT)
            return
        self.process = subprocess.Popen(
            ["socat", f"TCP-LISTEN:{self.port},bind=127.0.0.1,reuseaddr,fork",
             f"EXEC:{SFTP_SERVER}"],
            **login_identity(self.account), cwd="/", start_new_session=True, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(self.listening, "the SFTP server")

    def listening(self):
        with socket.socket() as probe:
            return probe.connect_ex(("127.0.0.1", self.port)) == 0

    def stop(self):
        """Ends the server and every connection it serves."""
        if self.process is not None and self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()

    def hang(self):
        """Stops the server's processes where they are: the connections stay open, unanswered."""
        os.killpg(self.process.pid, signal.SIGSTOP)


class SshfsMount:
    """The served folder mounted at ~/classes of the account by sshfs running as the account:
    root opens /dev/fuse and mounts it for the account alone (the account may not open it), as a
    login's mount helper does; sshfs reconnects to the server after it has been away."""

    MS_NOSUID, MS_NODEV = 2, 4

    def __init__(self, account, port, served):
        self.point = Path(account.pw_dir) / "classes"
        self.point.mkdir()
        os.chown(self.point, account.pw_uid, account.pw_gid)
        device = os.open("/dev/fuse", os.O_RDWR)
        try:
            options = (f"fd={device},rootmode=40000,user_id={account.pw_uid},"
                       f"group_id={account.pw_gid}")
            libc = ctypes.CDLL(None, use_errno=True)
            if libc.mount(b"sshfs", bytes(self.point), b"fuse.sshfs",
                          self.MS_NOSUID | self.MS_NODEV, options.encode()) != 0:
                raise OSError(ctypes.get_errno(), "mount", str(self.point))
            self.process = subprocess.Popen(
                ["sshfs", "-f", "-o", f"directport={port},reconnect", f"127.0.0.1:{served}",
                 f"/dev/fd/{device}"],
                pass_fds=(device,), **login_identity(account), cwd="/",
                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        except BaseException:
            subprocess.run(["umount", "--lazy", str(self.point)], capture_output=True)
            raise
        finally:
            os.close(device)
        self.account = account

    def wait_ready(self):
        wait_for(lambda: as_account(self.account, "ls", str(self.point)).stdout == b"3a\n",
                 "the share mounted")

    def unmount(self):
        subprocess.run(["umount", "--lazy", str(self.point)], capture_output=True)
        self.process.kill()
        self.process.wait()


if __name__ == "__main__":
    unittest.main(verbosity=2)
