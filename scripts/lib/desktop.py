"""A private virtual desktop on which a script works erp-host as an operator
would: an X server (Xvfb), a session bus and the accessibility bus, with the
host's widgets found by role and name on the accessibility bus and worked with
synthetic mouse and key input (xdotool).

Run with /usr/bin/python3: Debian's python3-pyatspi is installed for it.
Every wait polls and has a bound; everything started here is ended on exit.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

WAIT_SECONDS = 30


class DesktopError(Exception):
    pass


def wait_for(probe, what, timeout=WAIT_SECONDS):
    """Polls probe until it gives something true and returns that; raises
    DesktopError naming what was awaited when the bound runs out."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise DesktopError(f"{what}: not within {timeout} s")
        time.sleep(0.05)


class Desktop:
    """Starts Xvfb, a session bus and the accessibility bus, each in a
    process group of its own, and ends those groups on exit."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self._groups = []
        self._tmp = None
        self.env = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, *exc):
        self._stop()
        return False

    def _spawn(self, args, env, **kwargs):
        proc = subprocess.Popen(args, env=env, start_new_session=True, **kwargs)
        self._groups.append(proc)
        return proc

    def _start(self):
        for tool in ("Xvfb", "dbus-daemon", "xdotool", "import"):
            if not shutil.which(tool):
                raise DesktopError(f"{tool} is missing: run scripts/install-deps.sh")
        self._tmp = tempfile.mkdtemp(prefix="plhost-")
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env["XDG_RUNTIME_DIR"] = self._tmp  # mode 0700 from mkdtemp

        # Xvfb picks a free display itself and writes its number to a pipe.
        # -noreset: by default the server resets when its last client leaves,
        # and a reset drops every client still in its connection handshake.
        # A short-lived client here (a property read, a picture, xdotool) ending
        # while the host connects would then end the host with "could not
        # connect to display".
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-noreset", "-screen", "0",
                     f"{self.size[0]}x{self.size[1]}x24", "-nolisten", "tcp"],
                    env, pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DISPLAY"] = ":" + self._read_line(read_end, "Xvfb's display number")

        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     f"--print-address={write_end}"], env, pass_fds=(write_end,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(read_end, "the session bus address")

        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env = env
        # pyatspi reads the buses from the environment when it is imported.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = env[name]

    @staticmethod
    def _read_line(fd, what):
        with os.fdopen(fd, "r") as pipe:
            import select
            ready, _, _ = select.select([pipe], [], [], WAIT_SECONDS)
            line = pipe.readline().strip() if ready else ""
        if not line:
            raise DesktopError(f"{what}: not given within {WAIT_SECONDS} s")
        return line

    def start(self, args, **kwargs):
        """Starts a program on the desktop, in a process group ended on exit."""
        return self._spawn(args, self.env, **kwargs)

    def _stop(self):
        for proc in reversed(self._groups):
            if proc.poll() is None:
                try:
                    os.killpg(proc.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    proc.wait(5)
                except subprocess.TimeoutExpired:
                    try:
                        os.killpg(proc.pid, signal.SIGKILL)
                    except ProcessLookupError:
                        pass
                    proc.wait(5)
            else:
                try:  # children the leader left behind (the bus launcher's)
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
        self._groups.clear()
        if self._tmp:
            shutil.rmtree(self._tmp, ignore_errors=True)
            self._tmp = None

    # Synthetic input and pictures.

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, timeout=WAIT_SECONDS)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--clearmodifiers", "--delay", "20", text)

    def picture(self, file, box=None):
        """Saves the screen, or the part of it in box (x, y, width, height)."""
        args = ["import", "-window", "root"]
        if box:
            x, y, w, h = box
            args += ["-crop", f"{w}x{h}+{x}+{y}", "+repage"]
        subprocess.run(args + [file], env=self.env, check=True, timeout=WAIT_SECONDS)
