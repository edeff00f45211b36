# Accounts and groups made for a test and removed after it, and how a process runs as an account.
# SPDX-FileCopyrightText: 2026 dudevar team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Real accounts and groups for the tests that run the programs as other users (as root)."""

import os
import pwd
import subprocess


def make_group(name, cleanup):
    """Makes the group; cleanup (a test's addCleanup or addClassCleanup) removes it after."""
    subprocess.run(["groupadd", name], check=True, capture_output=True)
    cleanup(subprocess.run, ["groupdel", name], capture_output=True)
    return name


def make_account(name, cleanup, group=None):
    """Makes the account with a home, in group too where given; cleanup removes both after.
    Made after its groups, it is removed before them (clean-ups run last made, first)."""
    groups = ["--groups", group] if group else []
    subprocess.run(["useradd", "--create-home", "--shell", "/bin/sh", *groups, name], check=True,
                   capture_output=True)
    cleanup(subprocess.run, ["userdel", "--remove", "--force", name], capture_output=True)
    return pwd.getpwnam(name)


def login_identity(account):
    """subprocess options that run a process as the account, in the groups a login gives it
    (from the system's group database)."""
    return dict(user=account.pw_uid, group=account.pw_gid,
                extra_groups=os.getgrouplist(account.pw_name, account.pw_gid))
