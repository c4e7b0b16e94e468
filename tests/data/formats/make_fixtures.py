#!/usr/bin/env python3
"""Writes the mesh format fixtures beside this script: one small closed
tetrahedron in every format the workers read, and broken files that show one
fault each. Run it again after changing it; the files are committed."""
import json
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# Corners at other distances along each axis, so that the bounds tell them apart.
POINTS = [(0, 0, 0), (10, 0, 0), (0, 20, 0), (0, 0, 30)]
# Each face turned outwards.
FACES = [(0, 2, 1), (0, 1, 3), (0, 3, 2), (1, 2, 3)]


def write(name, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(os.path.join(HERE, name), mode) as out:
        out.write(data)


def normal(face):
    a, b, c = (POINTS[i] for i in face)
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    length = sum(x * x for x in n) ** 0.5
    return [x / length for x in n]


def obj(points=POINTS, faces=FACES):
    lines = ["# tetrahedron"] + ["v %s %s %s" % p for p in points]
    lines += ["f %d %d %d" % tuple(i + 1 for i in f) for f in faces]
    return "\n".join(lines) + "\n"


def stl_ascii():
    lines = ["solid tetrahedron"]
    for f in FACES:
        lines.append("  facet normal %g %g %g" % tuple(normal(f)))
        lines.append("    outer loop")
        lines += ["      vertex %g %g %g" % POINTS[i] for i in f]
        lines += ["    endloop", "  endfacet"]
    lines.append("endsolid tetrahedron")
    return "\n".join(lines) + "\n"


def stl_binary(faces=FACES, promised=None):
    header = b"binary tetrahedron".ljust(80, b" ")
    body = b"".join(
        struct.pack("<3f", *normal(f)) + b"".join(struct.pack("<3f", *POINTS[i]) for i in f) + b"\0\0"
        for f in faces)
    return header + struct.pack("<I", len(faces) if promised is None else promised) + body


def ply_header(encoding, vertices=len(POINTS)):
    return ("ply\nformat %s 1.0\ncomment tetrahedron\nelement vertex %d\n"
            "property float x\nproperty float y\nproperty float z\n"
            "element face %d\nproperty list uchar int vertex_indices\nend_header\n"
            % (encoding, vertices, len(FACES)))


def ply_ascii(vertices=len(POINTS)):
    body = "".join("%s %s %s\n" % p for p in POINTS)
    body += "".join("3 %d %d %d\n" % f for f in FACES)
    return ply_header("ascii", vertices) + body


def ply_binary():
    body = b"".join(struct.pack("<3f", *p) for p in POINTS)
    body += b"".join(struct.pack("<B3i", 3, *f) for f in FACES)
    return ply_header("binary_little_endian").encode() + body


def vtp():
    coordinates = " ".join("%s %s %s" % p for p in POINTS)
    connectivity = " ".join("%d %d %d" % f for f in FACES)
    offsets = " ".join(str(3 * (i + 1)) for i in range(len(FACES)))
    return ('<?xml version="1.0"?>\n'
            '<VTKFile type="PolyData" version="0.1" byte_order="LittleEndian">\n'
            '  <PolyData>\n'
            '    <Piece NumberOfPoints="%d" NumberOfVerts="0" NumberOfLines="0" NumberOfStrips="0" '
            'NumberOfPolys="%d">\n'
            '      <Points>\n'
            '        <DataArray type="Float32" NumberOfComponents="3" format="ascii">%s</DataArray>\n'
            '      </Points>\n'
            '      <Polys>\n'
            '        <DataArray type="Int32" Name="connectivity" format="ascii">%s</DataArray>\n'
            '        <DataArray type="Int32" Name="offsets" format="ascii">%s</DataArray>\n'
            '      </Polys>\n'
            '    </Piece>\n'
            '  </PolyData>\n'
            '</VTKFile>\n' % (len(POINTS), len(FACES), coordinates, connectivity, offsets))


def glb():
    # The mesh lies 5 back along each axis and its node moves it into place:
    # the reader must apply the node's transform.
    shift = 5.0
    positions = b"".join(struct.pack("<3f", *(c - shift for c in p)) for p in POINTS)
    indices = b"".join(struct.pack("<3H", *f) for f in FACES)
    binary = positions + indices
    binary += b"\0" * (-len(binary) % 4)
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0, "translation": [shift, shift, shift]}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1}]}],
        "buffers": [{"byteLength": len(binary)}],
        "bufferViews": [
            {"buffer": 0, "byteOffset": 0, "byteLength": len(positions)},
            {"buffer": 0, "byteOffset": len(positions), "byteLength": len(indices)},
        ],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": len(POINTS), "type": "VEC3",
             "min": [min(p[k] for p in POINTS) - shift for k in range(3)],
             "max": [max(p[k] for p in POINTS) - shift for k in range(3)]},
            {"bufferView": 1, "componentType": 5123, "count": 3 * len(FACES), "type": "SCALAR"},
        ],
    }
    text = json.dumps(document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(binary), b"BIN\0") + binary
    return b"glTF" + struct.pack("<II", 2, 12 + len(chunks)) + chunks


X3D = """<?xml version="1.0" encoding="UTF-8"?>
<X3D profile="Interchange" version="3.3">
  <Scene>
    <Shape><IndexedFaceSet coordIndex="0 2 1 -1"><Coordinate point="0 0 0 10 0 0 0 20 0"/></IndexedFaceSet></Shape>
  </Scene>
</X3D>
"""

write("tetrahedron.obj", obj())
write("tetrahedron_ascii.stl", stl_ascii())
write("tetrahedron_binary.stl", stl_binary())
write("tetrahedron_ascii.ply", ply_ascii())
write("tetrahedron_binary.ply", ply_binary())
write("tetrahedron.vtp", vtp())
write("tetrahedron.glb", glb())

write("empty.obj", "")
write("truncated.stl", stl_binary(FACES[:2], promised=len(FACES)))
write("more_vertices_promised.ply", ply_ascii(vertices=8))
write("vertices_only.obj", obj(faces=[]))
write("nan.obj", obj(points=POINTS[:2] + [(0, "nan", 0)] + POINTS[3:]))
write("model.x3d", X3D)
write("random.stl", bytes(random.Random(20261218).randrange(256) for _ in range(300)))
write("lfs_pointer.stl", "version https://git-lfs.github.com/spec/v1\n"
      "oid sha256:4d7a214614ab2935c943f9e0ff69d22eadbb8f32b1258daaa5e2ca24d17e2393\nsize 12345\n")
write("solid_only.stl", "solid cut short\n")
