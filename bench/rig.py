"""Runs the release build on an X server of its own, on the software driver, and plays it."""

import contextlib
import json
import os
import pathlib
import subprocess
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/release"

# In screen units from the centre.
OFFLINE = (-150, 100)
NO_THANKS = (0, -54)


def build():
    subprocess.run([ROOT / "scripts/setup"], check=True)
    subprocess.run([ROOT / "scripts/build", "release", "glowcoil", "bench_probes"], check=True)


def wait_for(done, seconds=60):
    deadline = time.monotonic() + seconds
    while not (result := done()):
        if time.monotonic() > deadline:
            raise TimeoutError("the program did not get there")
        time.sleep(0.005)
    return result


class Process:
    """A program under way, with the frames that it has shown."""

    def __init__(self, command, environment, log):
        self.log = log
        with log.open("w") as output:
            self.started = time.monotonic()
            self.handle = subprocess.Popen(command, env=environment, stdout=output)

    def frames(self):
        """(time, colour of a corner) for each frame."""
        lines = self.log.read_text().split("\n")[:-1]
        return [(float(at), corner) for at, corner in map(str.split, lines)]

    def _proc(self, name):
        return pathlib.Path(f"/proc/{self.handle.pid}/{name}").read_text()

    def megabytes(self, field="VmRSS"):
        return int(self._proc("status").split(field + ":")[1].split()[0]) * 1024 / 1e6

    def cpu_seconds(self):
        user, system = self._proc("stat").rsplit(")", 1)[1].split()[11:13]
        return (int(user) + int(system)) / os.sysconf("SC_CLK_TCK")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.handle.terminate()
        self.handle.wait()


class Rig:
    def __init__(self, folder, display, width, height):
        self.folder = folder
        self.data = folder / "data"
        self.width, self.height = width, height
        self.environment = os.environ | {
            "DISPLAY": f":{display}",
            "SDL_VIDEODRIVER": "x11",
            "LIBGL_ALWAYS_SOFTWARE": "1",
        }
        self.data.mkdir()
        # Keeps the rate alert, which holds the game up, out of the way.
        rated = {"date": "0", "GameRated": True, "launchCount": "0"}
        (self.data / "RateGame.json").write_text(json.dumps(rated))

    def start(self, program, *options):
        libraries = f"{BUILD}/bench/libswap_log.so {self.environment.get('LD_PRELOAD', '')}"
        preloaded = self.environment | {"LD_PRELOAD": libraries}
        return Process([BUILD / program, *options], preloaded, self.folder / f"{program}.frames")

    def start_game(self, **settings):
        config = self.folder / "config.json"
        config.write_text(json.dumps(settings))
        size = f"{self.width}x{self.height}"
        return self.start("glowcoil", "--size", size, "--data-dir", self.data, "--config", config)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)

    def point(self, place):
        """The words that move the mouse there."""
        scale = self.height / 480
        x, y = self.width / 2 + place[0] * scale, self.height / 2 + place[1] * scale
        return "mousemove", round(x), round(y)

    def click(self, place):
        self.xdotool(*self.point(place), "mousedown", 1, "mouseup", 1)


@contextlib.contextmanager
def open_rig(width=1280, height=720):
    command = ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset"]
    command += ["-screen", "0", f"{width}x{height}x24"]
    with tempfile.TemporaryDirectory() as folder, subprocess.Popen(
        command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL
    ) as server:
        try:
            yield Rig(pathlib.Path(folder), int(server.stdout.readline()), width, height)
        finally:
            server.terminate()
