.PHONY: setup play check bench format

setup:
	@scripts/setup

play: setup
	build/quarn

check: setup
	@scripts/check

bench: setup
	@scripts/bench

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
