#!/usr/bin/env python3
"""verda-cli batch end to end: plans expanded and checked, settings really changed in each run,
a batch scenario equal to the same run alone, failures reported while others go on, resume after
a batch is killed, and the Slurm task blocks collected into the same summary as a local run.

Usage: batch_test.py VERDA_CLI EXAMPLES_DIR"""
import csv
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ET

CLI = EXAMPLES = None
SHORT = {"KWsim/Dates/dt_Start": "1901-01-01", "KWsim/Dates/dt_End": "1903-12-31"}


def run(*args, cwd=None):
    return subprocess.run([CLI, *args], capture_output=True, text=True, cwd=cwd, timeout=600)


class BatchTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="verda-batch-test-")
        for f in ("default.rvsx", "AU_Dalby_fao56.txt"):
            shutil.copy(os.path.join(EXAMPLES, f), self.dir)

    def tearDown(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def plan(self, body, name="plan.json"):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            json.dump(body, f)
        return path

    def product_plan(self):
        return self.plan({"simulations": ["default.rvsx"], "settings": SHORT, "factors": [
            {"setting": "KWsim/GHGfactors/CH4toCO2e", "values": [21, 25, 28]},
            {"setting": "KWsim/NoAnimals1/NoAnimals1[0]", "values": [50, 100, 150, 200]}]})

    def summary(self, out):
        with open(os.path.join(out, "summary.csv")) as f:
            return list(csv.DictReader(f))

    def test_product_runs_each_scenario_with_its_settings(self):
        plan = self.product_plan()
        dry = run("batch", plan, "--dry-run")
        self.assertEqual(dry.returncode, 0, dry.stderr)
        self.assertIn("12 scenarios checked", dry.stdout)
        out = os.path.join(self.dir, "out")
        r = run("batch", plan, "--out", out, "--jobs", "2")
        self.assertEqual(r.returncode, 0, r.stderr)
        rows = self.summary(out)
        self.assertEqual(len(rows), 12)
        for i, row in enumerate(rows):
            gwp, head = [21, 25, 28][i // 4], [50, 100, 150, 200][i % 4]
            self.assertEqual(row["status"], "done")
            self.assertEqual(row["KWsim/GHGfactors/CH4toCO2e"], str(gwp))
            folder = os.path.join(out, "scenario-%04d" % (i + 1))
            sim = ET.parse(os.path.join(folder, "simulation.rvsx")).getroot()
            self.assertEqual(float(sim.find("KWsim/GHGfactors/CH4toCO2e").text), gwp)
            self.assertEqual(sim.find("KWsim/NoAnimals1/NoAnimals1").text.split(";")[0].strip(), str(head))
            self.assertEqual(sim.find("KWsim/Dates/dt_End").text, "31/12/1903")
            with open(os.path.join(folder, "annual.json")) as f:
                annual = json.load(f)
            self.assertEqual(annual["ghg_factors"]["ch4_kg_co2e_per_kg"], gwp)
            self.assertEqual(annual["years"], [1901, 1902, 1903])
            self.assertAlmostEqual(annual["animals"][0]["annual"]["animals_head"][0], head, delta=head * 0.05)
        # More stock eat more: the intake of the summary follows the head count.
        intake = [float(r["intake_kg_ha_mean"]) for r in rows[:4]]
        self.assertEqual(intake, sorted(intake))
        self.assertLess(intake[0] * 2, intake[-1])
        # The methane factor changes the CO2e of equal runs and nothing else.
        self.assertNotEqual(rows[0]["co2e_kg_ha_mean"], rows[4]["co2e_kg_ha_mean"])
        self.assertEqual(rows[0]["growth_kg_ha_mean"], rows[4]["growth_kg_ha_mean"])

    def test_batch_scenario_equals_the_run_alone(self):
        out = os.path.join(self.dir, "out")
        r = run("batch", self.product_plan(), "--out", out, "--quiet")
        self.assertEqual(r.returncode, 0, r.stderr)
        folder = os.path.join(out, "scenario-0007")
        alone = run("run", os.path.join(folder, "simulation.rvsx"), "--quiet", "--json", cwd="/")
        self.assertEqual(alone.returncode, 0, alone.stderr)
        with open(os.path.join(folder, "annual.json")) as f:
            self.assertEqual(f.read(), alone.stdout)

    def test_bad_plans_are_refused_naming_the_row_and_setting(self):
        cases = [
            ({"factors": [{"setting": "KWsim/VDOptions/SimLoop", "values": [1]}]},
             "Scenario 1: setting KWsim/VDOptions/SimLoop: the simulation file has no element SimLoop there"),
            ({"rows": [{"KWsim/VDOptions/SimLoops": 1}, {"KWsim/VDOptions/SimLoops": "many"}]},
             "Scenario 2: setting KWsim/VDOptions/SimLoops: \"many\" is not a value of type Integer"),
            ({"rows": [{"KWsim/Dates/dt_End": "1903-02-30"}]},
             "Scenario 1: setting KWsim/Dates/dt_End: \"1903-02-30\" is not a value of type TDateTime"),
            ({"rows": [{"KWsim/NoAnimals1/NoAnimals1[17]": 5}]},
             "Scenario 1: setting KWsim/NoAnimals1/NoAnimals1[17]: the list has 17 entries (0 to 16)"),
            ({"rows": [{"KWsim/NoAnimals1/NoAnimals1": 5}]},
             "give the entry as [i] at the end of the path"),
            ({"rows": [{"KWsim/VDOptions": 5}]}, "the path names a section, not a value"),
            ({"rows": [{"KWsim/VDOptions/SimLoops": -1}]},
             "Scenario 1: Unable to read the simulation file"),
            ({"rows": [{"KWsim/VDOptions/SimLoops": 1}, {"simulation": "missing.rvsx"}]},
             "Scenario 2: simulation file not found"),
            ({"climates": ["nowhere.txt"]}, "Scenario 1: climate file not found"),
        ]
        for body, message in cases:
            with self.subTest(message=message):
                r = run("batch", self.plan({"simulations": ["default.rvsx"], **body}), "--dry-run")
                self.assertNotEqual(r.returncode, 0)
                self.assertIn(message, r.stderr)
                self.assertIn("The plan is refused.", r.stderr)

    def test_failed_scenario_is_reported_and_the_others_go_on(self):
        out = os.path.join(self.dir, "out")
        plan = self.plan({"simulations": ["default.rvsx"], "rows": [
            {"KWsim/Dates/dt_End": "1901-12-31"}, {"KWsim/Dates/dt_End": "2100-12-31"},
            {"KWsim/Dates/dt_End": "1902-12-31"}]})
        r = run("batch", plan, "--out", out, "--quiet")
        self.assertEqual(r.returncode, 1)
        self.assertIn("Scenario 2 failed: Invalid dates.", r.stderr)
        self.assertIn("1 of 3 scenarios failed", r.stderr)
        self.assertEqual([row["status"] for row in self.summary(out)], ["done", "failed", "done"])
        self.assertTrue(self.summary(out)[1]["message"].startswith("Invalid dates."))

    def test_resume_after_the_batch_is_killed(self):
        out = os.path.join(self.dir, "out")
        plan = self.plan({"simulations": ["default.rvsx"], "settings": {"KWsim/Dates/dt_End": "1915-12-31"},
                          "factors": [{"setting": "KWsim/GHGfactors/CH4toCO2e", "values": [21, 22, 23, 24, 25, 26]}]})
        batch = subprocess.Popen([CLI, "batch", plan, "--out", out, "--jobs", "1", "--quiet"])
        deadline = time.time() + 300
        while not os.path.isdir(os.path.join(out, "scenario-0002")) and time.time() < deadline:
            time.sleep(0.05)
        batch.send_signal(signal.SIGKILL)
        batch.wait()
        time.sleep(0.5)  # the worker ends with the batch
        finished = sorted(d for d in os.listdir(out) if d.startswith("scenario-") and d[9:].isdigit())
        self.assertGreaterEqual(len(finished), 2)
        self.assertLess(len(finished), 6)
        stamps = {}
        for d in finished:
            with open(os.path.join(out, d, "annual.json")) as f:
                json.load(f)  # complete
            stamps[d] = os.stat(os.path.join(out, d, "annual.json")).st_mtime_ns
        r = run("batch", plan, "--out", out, "--jobs", "2")
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn("Scenarios finished: %d of 6" % len(finished), r.stderr)
        for d, stamp in stamps.items():
            self.assertEqual(os.stat(os.path.join(out, d, "annual.json")).st_mtime_ns, stamp, d + " ran twice")
        self.assertEqual(sorted(os.listdir(out)), ["scenario-%04d" % i for i in range(1, 7)] + ["summary.csv"])
        self.assertEqual([row["status"] for row in self.summary(out)], ["done"] * 6)
        forced = run("batch", plan, "--out", out, "--force", "--quiet")
        self.assertEqual(forced.returncode, 0, forced.stderr)
        for d, stamp in stamps.items():
            self.assertNotEqual(os.stat(os.path.join(out, d, "annual.json")).st_mtime_ns, stamp)

    def test_slurm_tasks_collect_the_summary_of_the_local_run(self):
        plan = self.product_plan()
        local, cluster = os.path.join(self.dir, "local"), os.path.join(self.dir, "cluster")
        self.assertEqual(run("batch", plan, "--out", local, "--quiet").returncode, 0)
        r = run("batch", plan, "--out", cluster, "--slurm", "--array-max", "5", "--partition", "debug",
                "--time", "0:10:00")
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(cluster, "slurm-array.sh")) as f:
            script = f.read()
        for line in ("#SBATCH --array=0-4", "#SBATCH --partition=debug", "#SBATCH --time=0:10:00",
                     '--task "$SLURM_ARRAY_TASK_ID" --tasks 5'):
            self.assertIn(line, script)
        with open(os.path.join(cluster, "slurm-collect.sh")) as f:
            self.assertIn("--collect", f.read())
        for task in range(5):  # as the array's tasks would, in any order
            t = run("batch", plan, "--out", cluster, "--task", str(4 - task), "--tasks", "5", "--quiet")
            self.assertEqual(t.returncode, 0, t.stderr)
        self.assertEqual(run("batch", plan, "--out", cluster, "--collect").returncode, 0)
        with open(os.path.join(local, "summary.csv")) as a, open(os.path.join(cluster, "summary.csv")) as b:
            self.assertEqual(a.read(), b.read())


if __name__ == "__main__":
    CLI, EXAMPLES = os.path.abspath(sys.argv[1]), sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
