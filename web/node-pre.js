// SDL's video start asks for the screen's size; node has no screen.
globalThis.screen = globalThis.screen || {width: 0, height: 0};
