#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Lays the game's files out for the page, so that a first visit fetches only what the intro
needs and everything else comes when it is wanted:

  packs/core.pack      every packaged file that is the same in all languages
  packs/<code>.pack    one language's own files: English's are those the lang/<code>/ folders
                       stand in for, the others' are lang/<code>/
  packs/art-<name>.pack  each picture of the built-in art folder named LATER, fetched once the
                       intro shows, as builtinart/<name>.png; a picture named <name>_<code>
                       goes with that language's pack, the others with the core

A pack is its files' bytes one after the other; packs.json lists each pack's files with their
places, the languages (the folders under lang/, so a new one needs nothing here) and the build's
version, a digest of every file served. sw.js is written from its template with that version
and the files the page needs before the intro.

  packs.py PACKAGE_DIR ART_DIR PAGE_DIR [LATER...]
"""
import hashlib
import json
import os
import sys

# The page's own files, fetched before the game starts.
SHELL = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest', 'zibzib.js',
         'zibzib.wasm', 'packs.json', 'icons/zibzib-192.png', 'icons/zibzib-512.png',
         'icons/zibzib-maskable-512.png', 'turn.svg']
# Desktop executables that sit in the package folder.
NOT_PACKED = {'zibzib', 'zibzib-sim'}


def files_under(folder):
    found = []
    for root, dirs, names in os.walk(folder):
        dirs[:] = sorted(d for d in dirs if not d.startswith('.'))
        for name in sorted(names):
            if name.startswith('.'):
                continue
            found.append(os.path.relpath(os.path.join(root, name), folder).replace(os.sep, '/'))
    return found


def write_pack(page, name, members):
    """members: [(path in the game's file system, file on disk)]"""
    entries, offset = [], 0
    os.makedirs(os.path.join(page, 'packs'), exist_ok=True)
    url = f'packs/{name}.pack'
    with open(os.path.join(page, url), 'wb') as out:
        for path, source in members:
            with open(source, 'rb') as f:
                data = f.read()
            out.write(data)
            entries.append([path, offset, len(data)])
            offset += len(data)
    return {'url': url, 'size': offset, 'files': entries}


def main(package, art, page, *later):
    # Packs of an earlier layout must not linger among the served files.
    old = os.path.join(page, 'packs')
    for name in os.listdir(old) if os.path.isdir(old) else []:
        os.remove(os.path.join(old, name))
    everything = [f for f in files_under(package) if f not in NOT_PACKED]
    languages = sorted(d for d in os.listdir(os.path.join(package, 'lang'))
                       if os.path.isdir(os.path.join(package, 'lang', d)))
    translated = {f.split('/', 2)[2] for f in everything if f.startswith('lang/')}
    english = [f for f in everything if f in translated]
    core = [f for f in everything if not f.startswith('lang/') and f not in translated]

    def at(files):
        return [(f, os.path.join(package, f)) for f in files]

    art_files = files_under(art)
    art_later = [f for f in art_files if os.path.splitext(f)[0] in later]

    def art_of(code):
        # The pictures with one language's words: builtinart/<name>_<code>.png.
        return [f for f in art_files if os.path.splitext(f)[0].rsplit('_', 1)[-1] == code]

    translated_art = {f for code in ['en', *languages] for f in art_of(code)}
    first_art = [f for f in art_files if f not in art_later and f not in translated_art]

    def art_at(files):
        return [(f'builtinart/{f}', os.path.join(art, f)) for f in files]

    packs = {'core': write_pack(page, 'core', at(core) + art_at(first_art)),
             'en': write_pack(page, 'en', at(english) + art_at(art_of('en')))}
    for code in languages:
        own = at(f for f in everything if f.startswith(f'lang/{code}/'))
        packs[code] = write_pack(page, code, own + art_at(art_of(code)))
    art_names = []
    for name in art_later:
        stem = os.path.splitext(name)[0]
        art_names.append(stem)
        packs[f'art-{stem}'] = write_pack(page, f'art-{stem}', [(f'builtinart/{name}', os.path.join(art, name))])

    digest = hashlib.sha256()
    served = sorted({*(p['url'] for p in packs.values()), *(s for s in SHELL if s not in ('./', 'packs.json'))})
    for url in served:
        with open(os.path.join(page, url), 'rb') as f:
            digest.update(url.encode() + b'\0' + hashlib.sha256(f.read()).digest())
    version = digest.hexdigest()[:16]
    index = {'version': version, 'languages': ['en', *languages], 'art': art_names,
             'wasmSize': os.path.getsize(os.path.join(page, 'zibzib.wasm')), 'packs': packs}
    with open(os.path.join(page, 'packs.json'), 'w') as f:
        json.dump(index, f, separators=(',', ':'))

    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), 'sw.js')) as f:
        worker = f.read()
    worker = worker.replace("'@VERSION@'", json.dumps(version))
    worker = worker.replace("['@SHELL@']", json.dumps(SHELL + ['packs/core.pack']))
    with open(os.path.join(page, 'sw.js'), 'w') as f:
        f.write(worker)
    first = sum(p['size'] for n, p in packs.items() if n == 'core')
    print(f'packs: version {version}, core {first} bytes, {len(languages) + 1} languages, '
          f'{len(art_names)} pictures')


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
