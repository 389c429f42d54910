#!/usr/bin/env python3
"""Packs the Windows zip: the stripped zicalc.exe, the OCR model, the licences and 说明.txt.

The zip never holds test.dat or setting.ini: players update by unzipping a new version over the
old folder, and that must not replace their question bank or their clock calibration.
"""
import argparse
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

# The DLLs every Windows has; anything else imported would have to travel beside the exe.
SYSTEM_DLLS = re.compile(
    r"^(kernel32|user32|gdi32|gdi32full|advapi32|shell32|shlwapi|ole32|oleaut32|uuid|comdlg32|comctl32|"
    r"ws2_32|winmm|imm32|dwmapi|uxtheme|version|netapi32|userenv|mpr|iphlpapi|dnsapi|secur32|crypt32|"
    r"bcrypt|ncrypt|authz|setupapi|wtsapi32|d3d9|d3d11|d3d12|dxgi|dwrite|d2d1|opengl32|shcore|"
    r"msvcrt|ucrtbase|api-ms-win-[a-z0-9-]+|rpcrt4|winspool\.drv|normaliz|powrprof|wininet|userenv)"
    r"(\.dll)?$",
    re.IGNORECASE,
)
MAX_ZIP_BYTES = 25 * 1024 * 1024
FORBIDDEN = {"test.dat", "setting.ini"}


def imported_dlls(objdump: str, exe: pathlib.Path) -> list[str]:
    text = subprocess.run([objdump, "-p", str(exe)], check=True, capture_output=True, text=True).stdout
    return re.findall(r"DLL Name: (\S+)", text)


def subsystem(objdump: str, exe: pathlib.Path) -> str:
    text = subprocess.run([objdump, "-p", str(exe)], check=True, capture_output=True, text=True).stdout
    match = re.search(r"^Subsystem\s+(\S+)\s+\((.*)\)", text, re.MULTILINE)
    return match.group(2) if match else "unknown"


def windows_text(text: str) -> bytes:
    """UTF-8 with a byte order mark and CR LF line ends, so Notepad shows it whatever its version."""
    return b"\xef\xbb\xbf" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--exe", type=pathlib.Path, required=True)
    parser.add_argument("--strip", required=True, help="the mingw strip program")
    parser.add_argument("--model", type=pathlib.Path, required=True, help="chi_sim.traineddata")
    parser.add_argument("--licences", type=pathlib.Path, required=True, help="folder of licence texts")
    parser.add_argument("--notes", type=pathlib.Path, required=True, help="folder of notes-zh.txt and licenses.txt")
    parser.add_argument("--version", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    objdump = args.strip.replace("strip", "objdump")
    with tempfile.TemporaryDirectory() as tmp:
        exe = pathlib.Path(tmp) / "zicalc.exe"
        shutil.copyfile(args.exe, exe)
        subprocess.run([args.strip, "--strip-all", str(exe)], check=True)

        foreign = [dll for dll in imported_dlls(objdump, exe) if not SYSTEM_DLLS.match(dll)]
        if foreign:
            print(f"package_windows: zicalc.exe needs DLLs that Windows does not have: {', '.join(foreign)}",
                  file=sys.stderr)
            return 1
        kind = subsystem(objdump, exe)
        if "gui" not in kind.lower():
            print(f"package_windows: zicalc.exe is a {kind} program, not a GUI one", file=sys.stderr)
            return 1

        entries: list[tuple[str, bytes]] = [
            ("zicalc.exe", exe.read_bytes()),
            ("tessdata/chi_sim.traineddata", args.model.read_bytes()),
        ]
        notes = (args.notes / "notes-zh.txt").read_text(encoding="utf-8").replace("@VERSION@", args.version)
        entries.append(("说明.txt", windows_text(notes)))
        licences = (args.notes / "licenses.txt").read_text(encoding="utf-8").replace("@VERSION@", args.version)
        entries.append(("licenses/README.txt", windows_text(licences)))
        for path in sorted(p for p in args.licences.rglob("*") if p.is_file()):
            name = "licenses/" + path.relative_to(args.licences).as_posix()
            entries.append((name, path.read_bytes()))  # as their authors wrote them

        for name, _ in entries:
            if pathlib.PurePosixPath(name).name.lower() in FORBIDDEN:
                print(f"package_windows: {name} must not be in the zip", file=sys.stderr)
                return 1

        args.out.parent.mkdir(parents=True, exist_ok=True)
        partial = args.out.with_name(args.out.name + ".part")
        stamp = time.localtime()[:6]
        with zipfile.ZipFile(partial, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as z:
            for name, data in entries:
                # Non-ASCII names are stored as UTF-8 with the flag that says so (Explorer reads it).
                info = zipfile.ZipInfo(name, date_time=stamp)
                info.compress_type = zipfile.ZIP_DEFLATED
                info.external_attr = 0o644 << 16
                z.writestr(info, data)
        os.replace(partial, args.out)

    exe_size = len(entries[0][1])
    zip_size = args.out.stat().st_size
    print(f"{args.out}: {zip_size / 1e6:.1f} MB (zicalc.exe {exe_size / 1e6:.1f} MB stripped)")
    if zip_size > MAX_ZIP_BYTES:
        print(f"package_windows: the zip is larger than {MAX_ZIP_BYTES // (1024 * 1024)} MB", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
