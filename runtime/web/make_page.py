#!/usr/bin/env python3
"""Puts one game's page together as a single HTML file that needs nothing beside it.

The page holds its style, its scripts (the page's own, which draw the window, after the
constants they take from the C++, then the program's with Emscripten's glue, which the
page runs after the window's first frame), the WebAssembly (gzipped), how the program draws its
window as it opens, the pictures at 1x and 2x and the icon, the binary parts as base64.
Its Content-Security-Policy allows exactly the page's own scripts and style, by their
hashes, the WebAssembly compiled from the bytes in the page, and data: and blob:
pictures within the page: no request can leave it.

The sizes of the parts are written beside the page (NAME.sizes.json) for the benchmarks.
"""

import argparse
import base64
import hashlib
import json
import pathlib
import re
import subprocess


def data_uri(path, media_type):
    return f"data:{media_type};base64,{base64.b64encode(path.read_bytes()).decode()}"


# A // comment at the end of a line whose code has no quote, template or slash, which
# could hold a // of its own.
TRAILING_COMMENT = re.compile(r"^([^'\"`/]*?)\s+//\s.*$")


def without_comment_lines(source):
    """The page's own script without its // comments, whole lines and the ends of lines,
    and its indentation: the page carries every byte, and the sources in the repository
    keep them."""
    if any(line.count("`") % 2 for line in source.splitlines()):
        raise SystemExit("a template literal over several lines would lose its indentation")
    lines = (TRAILING_COMMENT.sub(r"\1", line.strip()) for line in source.splitlines())
    return "".join(line + "\n" for line in lines if line and not line.startswith("//"))


def without_style_comments(style):
    """The style without its /* */ comments and indentation, as the scripts."""
    style = re.sub(r"/\*.*?\*/", "", style, flags=re.S)
    return "".join(line.strip() + "\n" for line in style.splitlines() if line.strip())


def source_hash(text):
    digest = hashlib.sha256(text.encode()).digest()
    return f"'sha256-{base64.b64encode(digest).decode()}'"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--template", type=pathlib.Path, required=True)
    parser.add_argument("--style", type=pathlib.Path, required=True)
    parser.add_argument("--constants", type=pathlib.Path, required=True,
                        help="what the page takes from the C++ (JSON, page_constants.cpp)")
    parser.add_argument("--scripts", type=pathlib.Path, nargs="+", required=True,
                        help="the scripts that draw the window, after the pictures")
    parser.add_argument("--program-scripts", type=pathlib.Path, nargs="+", required=True,
                        help="the scripts that load the program, before the glue")
    parser.add_argument("--glue", type=pathlib.Path, required=True)
    parser.add_argument("--wasm", type=pathlib.Path, required=True)
    parser.add_argument("--zopfli", required=True,
                        help="the zopfli program, which gzips the WebAssembly")
    parser.add_argument("--opening", type=pathlib.Path, required=True,
                        help="how the program draws its window as it opens (JSON)")
    parser.add_argument("--pictures", type=pathlib.Path, nargs="*", default=[],
                        help="NAME.jpg and NAME@2x.jpg of each picture (JPEG)")
    parser.add_argument("--icons", type=pathlib.Path, nargs="*", default=[],
                        help="the icon's PNG files, SIZE after SIZE")
    parser.add_argument("--icon-sizes", type=int, nargs="*", default=[])
    parser.add_argument("--touch-keys", nargs="*", default=[],
                        help="the letters of the keys the page shows on a touch screen")
    parser.add_argument("--title", required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    # Each picture, NAME and NAME@2x, rides in a data block of its own (as the WebAssembly
    # does below), base64 that the page's script makes a data: URI of when it shows it.
    art_blocks = "".join(
        f'<script type="application/octet-stream" id="art-{path.stem}">'
        f'{base64.b64encode(path.read_bytes()).decode()}</script>\n' for path in args.pictures)

    # The WebAssembly rides gzipped in a data block that no engine runs or compiles as
    # script, so the script parser never scans it, after the script that draws the window:
    # the program's script (program.js, then the glue) compiles it from there.
    # zopfli's gzip is 5 % smaller than zlib's best, and the same bytes every time.
    wasm = subprocess.run([args.zopfli, "-c", "--i15", str(args.wasm)], check=True,
                          stdout=subprocess.PIPE).stdout
    wasm_block = ('<script type="application/octet-stream" id="program-wasm">'
                  + base64.b64encode(wasm).decode() + "</script>")
    # How the program draws its window as it opens, which the page replays at once; as
    # JSON in a data block, with no "<" that could end the block early.
    opening = json.dumps(json.loads(args.opening.read_text()), ensure_ascii=False,
                         separators=(",", ":"))
    opening_block = ('<script type="application/json" id="window-opening">'
                     + opening.replace("<", "\\u003c") + "</script>\n")

    # The constants as one frozen object, ahead of every script that uses them; the Song
    # face's names into the style's font-family.
    constants = json.loads(args.constants.read_text())
    constants["touchKeys"] = args.touch_keys
    page_script = (f"var GameConstants = Object.freeze({json.dumps(constants, ensure_ascii=False)});\n"
                   + "".join(without_comment_lines(p.read_text()) for p in args.scripts))
    # The program's script rides in a block that no engine runs: the page runs it once the
    # window's first frame is on the screen (page.js), an inline script that its hash
    # allows like the page's own.
    glue = args.glue.read_text()
    program_script = "".join(without_comment_lines(p.read_text()) for p in args.program_scripts)
    program_script += glue
    style = without_style_comments(args.style.read_text())
    if "@SONG_FACES@" not in style:
        raise SystemExit("the style has no @SONG_FACES@ for the Song face's names")
    style = style.replace("@SONG_FACES@", ", ".join(json.dumps(face, ensure_ascii=False)
                                                      for face in constants["songFaces"]))

    policy = "; ".join([
        "default-src 'none'",
        f"script-src {source_hash(page_script)} {source_hash(program_script)} 'wasm-unsafe-eval'",
        f"style-src {source_hash(style)}",
        "img-src data: blob:",
        "base-uri 'none'",
        "form-action 'none'",
    ])
    icons = "\n".join(
        f'<link rel="icon" sizes="{size}x{size}" href="{data_uri(path, "image/png")}">'
        for size, path in zip(args.icon_sizes, args.icons))

    page = args.template.read_text()
    for key, value in {"@POLICY@": policy, "@TITLE@": args.title, "@ICONS@": icons,
                       "@STYLE@": style}.items():
        page = page.replace(key, value)
    # Last: the art, the WebAssembly and the script must not be searched for placeholders.
    page = page.replace("@ART@", art_blocks + opening_block).replace("@WASM@", wasm_block)
    page = page.replace("@SCRIPT@", page_script).replace("@PROGRAM_SCRIPT@", program_script)
    args.out.write_text(page)

    icon_bytes = len(icons)
    sizes = {
        "page": len(page.encode()),
        "script": len((page_script + program_script).encode()),
        "wasm": len(wasm_block.encode()),
        "art": len(art_blocks.encode()) + icon_bytes,
        "opening": len(opening_block.encode()),
    }
    sizes["rest"] = (sizes["page"] - sizes["script"] - sizes["wasm"] - sizes["art"]
                     - sizes["opening"])
    args.out.with_suffix(".sizes.json").write_text(json.dumps(sizes) + "\n")


if __name__ == "__main__":
    main()
