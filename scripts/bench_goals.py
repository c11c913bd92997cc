#!/usr/bin/env python3
"""Prints the speed goals beside the figures of a Google Benchmark JSON report.

usage: bench_goals.py REPORT.json
A goal whose benchmarks did not run (filtered out, skipped) shows "not run".
"""
import json
import statistics
import sys


def load(path):
    with open(path) as f:
        report = json.load(f)
    runs = {}
    for b in report.get("benchmarks", []):
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        # Repetitions of one benchmark: their median.
        runs.setdefault(b["run_name"], []).append(b)
    return runs, report.get("context", {})


def figure(runs, name, key):
    """The median over repetitions of counter `key` ('cpu_ns': CPU time in ns)."""
    rows = runs.get(name)
    if not rows:
        return None
    values = []
    for r in rows:
        if key == "cpu_ns":
            scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[r.get("time_unit", "ns")]
            values.append(r["cpu_time"] * scale)
        elif key in r:
            values.append(r[key])
    return statistics.median(values) if values else None


def main():
    runs, context = load(sys.argv[1])
    f = lambda name, key: figure(runs, name, key)
    booted = lambda n, key="us_per_frame": f("BM_BootedMallWithCustomers/%d/iterations:1200" % n, key)
    ratio = lambda a, b: a / b if a is not None and b else None
    goals = [
        ("Busy mall frame", f("BM_BusyMallFrame/iterations:3000", "us_per_frame"), "us", "<=", 40),
        ("300 customers, frame", booted(300), "us", "<=", 80),
        ("Per agent at 600 over at 100", ratio(booted(600, "per_agent_us"), booted(100, "per_agent_us")), "x", "<=", 1.3),
        ("Per agent at 1,200 over at 100", ratio(booted(1200, "per_agent_us"), booted(100, "per_agent_us")), "x", "<=", 1.5),
        ("MallWith300Customers over Booted/300",
         ratio(f("BM_MallWith300Customers/iterations:3", "us_per_frame"), booted(300)), "x", "<=", 1.2),
        ("Render of the mall with 300 customers (window)",
         f("BM_RenderMallWith300Customers/52/iterations:200", "ms_per_frame"), "ms", "<=", 4),
        ("Save read, Mono over ours (median)", f("BM_PlayerSaveVsMono/iterations:1", "read_x_median"), "x", ">=", 25),
        ("Save write, Mono over ours (median)", f("BM_PlayerSaveVsMono/iterations:1", "write_x_median"), "x", ">=", 25),
        ("Save read, worst pair", f("BM_PlayerSaveVsMono/iterations:1", "read_x_worst"), "x", ">=", 18),
        ("Save write, worst pair", f("BM_PlayerSaveVsMono/iterations:1", "write_x_worst"), "x", ">=", 18),
        ("GetComponent by base type", f("BM_GetComponentOfTenByBaseType", "cpu_ns"), "ns", "<", 10),
        ("GetComponent of a missing type", f("BM_GetComponentMissingOfTen", "cpu_ns"), "ns", "<", 10),
    ]
    print()
    print("Goals (load average when the run began: %s)" % ", ".join(
        "%.2f" % x for x in context.get("load_avg", [])))
    print("%-40s %12s %12s  %s" % ("goal", "figure", "target", ""))
    for name, value, unit, op, target in goals:
        want = "%s %g %s" % (op, target, unit)
        if value is None:
            print("%-40s %12s %12s  %s" % (name, "not run", want, ""))
            continue
        met = {"<=": value <= target, "<": value < target, ">=": value >= target}[op]
        print("%-40s %9.2f %-2s %12s  %s" % (name, value, unit, want, "met" if met else "NOT MET"))


if __name__ == "__main__":
    main()
