#!/usr/bin/env python3
"""verda-cli batch on a real one-node Slurm: munged, slurmctld and slurmd started on the loopback
address from a generated configuration in a temporary folder, a 6-scenario plan submitted with
`--slurm --submit`, and the cluster's summary.csv equal to the one a local run writes. The daemons
this test starts are stopped by their process ids; nothing of the machine's own Slurm is used.

Usage: slurm_test.py VERDA_CLI EXAMPLES_DIR. Exits 77 (skipped) when the Slurm or munge programs
are not installed."""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT_SECONDS = 300
DAEMONS = {"munged": "/usr/sbin/munged", "slurmctld": "/usr/sbin/slurmctld", "slurmd": "/usr/sbin/slurmd"}
CLIENTS = ("sbatch", "squeue", "sinfo")
NODE = "verdanode"


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def slurm_conf(root, munge_socket, cpus):
    user = subprocess.run(["id", "-un"], capture_output=True, text=True, check=True).stdout.strip()
    host = socket.gethostname().split(".")[0]  # the daemons compare their short host name
    return f"""ClusterName=verdatest
SlurmctldHost={host}(127.0.0.1)
SlurmctldPort={free_port()}
SlurmdPort={free_port()}
SlurmUser={user}
SlurmdUser={user}
AuthType=auth/munge
AuthInfo=socket={munge_socket}
CredType=cred/munge
StateSaveLocation={root}/state
SlurmdSpoolDir={root}/spool
SlurmctldPidFile={root}/slurmctld.pid
SlurmdPidFile={root}/slurmd.pid
SlurmctldLogFile={root}/slurmctld.log
SlurmdLogFile={root}/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
SchedulerType=sched/builtin
SelectType=select/cons_tres
SelectTypeParameters=CR_Core
MpiDefault=none
ReturnToService=2
NodeName={NODE} NodeHostname={host} NodeAddr=127.0.0.1 CPUs={cpus} State=UNKNOWN
PartitionName=verda Nodes={NODE} Default=YES MaxTime=INFINITE State=UP
"""


class Cluster:
    """A one-node Slurm with its own munge, all in one temporary folder."""

    def __init__(self, root):
        self.root = root
        self.procs = []
        self.env = dict(os.environ, SLURM_CONF=os.path.join(root, "slurm.conf"))

    def start(self):
        munge = os.path.join(self.root, "munge")
        os.makedirs(munge, mode=0o700)
        os.chmod(self.root, 0o755)  # munge's socket folder must be reachable by every user
        key = os.path.join(munge, "munge.key")
        with open(key, "wb") as f:
            f.write(os.urandom(1024))
        os.chmod(key, 0o400)
        sock = os.path.join(munge, "socket")
        self.spawn([DAEMONS["munged"], "--foreground", "--force", "--key-file=" + key, "--socket=" + sock,
                    "--pid-file=" + os.path.join(munge, "pid"), "--log-file=" + os.path.join(munge, "log"),
                    "--seed-file=" + os.path.join(munge, "seed")])
        self.wait_for(lambda: os.path.exists(sock), "munged did not create its socket")
        for d in ("state", "spool"):
            os.makedirs(os.path.join(self.root, d))
        with open(self.env["SLURM_CONF"], "w") as f:
            f.write(slurm_conf(self.root, sock, os.cpu_count() or 1))
        self.spawn([DAEMONS["slurmctld"], "-D", "-i"])
        self.spawn([DAEMONS["slurmd"], "-D", "-N", NODE])
        self.wait_for(self.node_idle, "the node did not come up")

    def spawn(self, argv):
        log = open(os.path.join(self.root, os.path.basename(argv[0]) + ".out"), "w")
        self.procs.append(subprocess.Popen(argv, env=self.env, stdout=log, stderr=subprocess.STDOUT))

    def node_idle(self):
        r = subprocess.run(["sinfo", "-h", "-N", "-o", "%t"], env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and r.stdout.strip() == "idle"

    def queue_empty(self):
        r = subprocess.run(["squeue", "-h"], env=self.env, capture_output=True, text=True)
        return r.returncode == 0 and r.stdout.strip() == ""

    def wait_for(self, ready, what, seconds=60):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            for p in self.procs:
                if p.poll() is not None:
                    raise RuntimeError(f"{p.args[0]} stopped with {p.returncode}\n{self.logs()}")
            if ready():
                return
            time.sleep(1)
        raise RuntimeError(f"{what} within {seconds} s\n{self.logs()}")

    def logs(self):
        text = []
        for name in ("slurmctld.log", "slurmd.log", "munge/log", "slurmctld.out", "slurmd.out"):
            path = os.path.join(self.root, name)
            if os.path.exists(path):
                with open(path, errors="replace") as f:
                    text.append(f"--- {name}\n" + "".join(f.readlines()[-20:]))
        return "\n".join(text)

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        for p in reversed(self.procs):
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()


def main():
    cli, examples = os.path.abspath(sys.argv[1]), sys.argv[2]
    missing = [p for p in DAEMONS.values() if not os.access(p, os.X_OK)]
    missing += [c for c in CLIENTS if shutil.which(c) is None]
    if missing:
        print("SKIP: the Slurm and munge programs are not installed (scripts/setup installs slurm-wlm "
              "and munge); missing: " + ", ".join(missing))
        return SKIP
    work = tempfile.mkdtemp(prefix="verda-slurm-test-")
    cluster = Cluster(os.path.join(work, "cluster"))
    os.makedirs(cluster.root)
    try:
        for f in ("default.rvsx", "AU_Dalby_fao56.txt"):
            shutil.copy(os.path.join(examples, f), work)
        plan = os.path.join(work, "plan.json")
        with open(plan, "w") as f:
            json.dump({"simulations": ["default.rvsx"],
                       "settings": {"KWsim/Dates/dt_Start": "1901-01-01", "KWsim/Dates/dt_End": "1902-12-31"},
                       "factors": [{"setting": "KWsim/NoAnimals1/NoAnimals1[0]",
                                    "values": [50, 100, 150, 200, 250, 300]}]}, f)
        local = os.path.join(work, "local")
        r = subprocess.run([cli, "batch", plan, "--out", local, "--quiet"], capture_output=True, text=True)
        if r.returncode != 0:
            print("local batch failed:\n" + r.stderr)
            return 1
        cluster.start()
        out = os.path.join(work, "slurm")
        r = subprocess.run([cli, "batch", plan, "--out", out, "--slurm", "--submit", "--array-max", "3",
                            "--partition", "verda", "--time", "0:10:00"],
                           env=cluster.env, capture_output=True, text=True)
        print(r.stdout + r.stderr)
        if r.returncode != 0:
            print("submission failed")
            return 1
        summary = os.path.join(out, "summary.csv")
        cluster.wait_for(lambda: os.path.exists(summary) and cluster.queue_empty(),
                         "the array and the collection job did not finish", WAIT_SECONDS)
        with open(os.path.join(local, "summary.csv")) as a, open(summary) as b:
            if a.read() != b.read():
                print("the cluster's summary.csv differs from the local run's")
                return 1
        print("the cluster's summary.csv equals the local run's (6 scenarios, 3 array tasks)")
        return 0
    except RuntimeError as e:
        print(e)
        return 1
    finally:
        cluster.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
