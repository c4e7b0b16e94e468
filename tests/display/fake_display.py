"""A stand-in X server on a display number of its own, for testing how the
programs connect: it hangs up on the first connections as a resetting Xvfb
does, refuses them, or passes them through to the real server in DISPLAY."""
import os
import socket
import struct
import subprocess
import tempfile
import threading

SOCKET_FOLDER = "/tmp/.X11-unix"


def real_server_socket():
    """A connection to the X server that DISPLAY names (a local one)."""
    number = os.environ["DISPLAY"].split(":")[1].split(".")[0]
    for address in ("\0%s/X%s" % (SOCKET_FOLDER, number), "%s/X%s" % (SOCKET_FOLDER, number)):
        connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            connection.connect(address)
            return connection
        except OSError:
            connection.close()
    raise RuntimeError("cannot reach the X server on " + os.environ["DISPLAY"])


class DisplayNumber:
    """A display number held for its holder: its name in the abstract
    namespace bound but not listening, so that no other test running at the
    same time takes it, while a client that connects there is refused as
    where nothing listens."""

    def __init__(self):
        for number in range(150, 400):
            path = "%s/X%d" % (SOCKET_FOLDER, number)
            holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                holder.bind("\0" + path)
            except OSError:
                holder.close()
                continue
            if os.path.exists(path):
                holder.close()
                continue
            self.number, self.path, self.holder = number, path, holder
            return
        raise RuntimeError("no free display number")

    def close(self):
        self.holder.close()


def refusal(reason):
    """A connection set-up reply that says no (X11 protocol 11.0)."""
    padded = reason.encode() + b"\0" * (-len(reason) % 4)
    return struct.pack("<BBHHH", 0, len(reason), 11, 0, len(padded) // 4) + padded


def pump(source, destination):
    """One direction of a passed-through connection; each direction has a
    thread of its own, so a large request cannot block the replies."""
    try:
        while True:
            data = source.recv(65536)
            if not data:
                break
            destination.sendall(data)
    except OSError:
        pass
    finally:
        for end in (source, destination):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


def relay(client, server):
    for source, destination in ((client, server), (server, client)):
        threading.Thread(target=pump, args=(source, destination), daemon=True).start()


class FakeDisplay:
    """Listens on :N. The first `hang_ups` connections are closed as soon as
    the client has sent its set-up; then each is refused with `refuse` if
    given, else passed through to the real server."""

    def __init__(self, hang_ups=0, refuse=None):
        os.makedirs(SOCKET_FOLDER, exist_ok=True)
        self.reserved = DisplayNumber()
        self.number = self.reserved.number
        self.path = self.reserved.path
        self.hang_ups = hang_ups
        self.refuse = refuse
        self.connections = 0
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(self.path)
        self.listener.listen(16)
        threading.Thread(target=self.serve, daemon=True).start()

    @property
    def name(self):
        return ":%d" % self.number

    def serve(self):
        while True:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            self.connections += 1
            if self.connections <= self.hang_ups:
                client.recv(65536)
                client.close()
            elif self.refuse:
                client.recv(65536)
                client.sendall(refusal(self.refuse))
                client.close()
            else:
                relay(client, real_server_socket())

    def environment(self):
        """The environment for a program that should connect here: DISPLAY,
        and an authority file that gives this display the real server's
        cookie, which the real server asks for once passed through."""
        env = dict(os.environ, DISPLAY=self.name)
        if os.environ.get("XAUTHORITY"):
            listed = subprocess.run(["xauth", "-f", os.environ["XAUTHORITY"], "list", os.environ["DISPLAY"]],
                                    capture_output=True, text=True).stdout.split()
            if len(listed) >= 3:
                self.authority = tempfile.NamedTemporaryFile(prefix="fake-display-", suffix=".auth")
                subprocess.run(["xauth", "-f", self.authority.name, "add", self.name, listed[1], listed[2]],
                               check=True, capture_output=True)
                env["XAUTHORITY"] = self.authority.name
        return env

    def close(self):
        self.listener.close()
        os.unlink(self.path)
        self.reserved.close()

    def __enter__(self):
        return self

    def __exit__(self, *unused):
        self.close()
