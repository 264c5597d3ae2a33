.PHONY: setup play check soak fuzz bench format install uninstall deb web web-play

# Where `make install` puts the game; DESTDIR, when given, is put before it (for packaging).
PREFIX ?= /usr/local

setup:
	@scripts/setup

play: setup
	build/quarn

# The checks play the web page too: its films' WebM copies are made with the desktop's assets,
# in one pass (scripts/check builds both).
check:
	@scripts/check

# The game as a web page in build-web/ (its libraries are built once, into ~/.cache/quarn/web);
# the desktop build, which makes the assets, comes first.
web:
	@scripts/web-build

# The web page on this machine's localhost; WEB_PORT chooses the port.
web-play: web
	@node tests/web/serve.mjs $${WEB_PORT:-8080}

# Long runs under the sanitizers: a million monkey events, a thousand kills while saving.
soak: setup
	@scripts/soak

# Every save-file reader, the robot-script parser and the PNG decoder under clang's libFuzzer,
# a minute each.
fuzz: setup
	@scripts/fuzz

bench: setup
	@scripts/bench

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

# The binary, the assets under share/quarn, the menu entry, the icon and the manual page. The
# installed binary finds its assets beside it, under ../share/quarn.
install: setup
	cmake -S . -B build -DCMAKE_INSTALL_PREFIX="$(PREFIX)" >/dev/null
	cmake --build build -j "$$(nproc 2>/dev/null || echo 2)"
	DESTDIR="$(DESTDIR)" cmake --install build

# A Debian package of what `make install` installs, for /usr, checked by lintian (which it
# installs when missing): build-deb/quarn_VERSION_ARCH.deb.
deb: setup
	@scripts/deb

uninstall:
	rm -f "$(DESTDIR)$(PREFIX)/bin/quarn" \
	  "$(DESTDIR)$(PREFIX)/share/applications/quarn.desktop" \
	  "$(DESTDIR)$(PREFIX)/share/icons/hicolor/256x256/apps/quarn.png" \
	  "$(DESTDIR)$(PREFIX)/share/man/man6/quarn.6"
	rm -rf "$(DESTDIR)$(PREFIX)/share/quarn"
