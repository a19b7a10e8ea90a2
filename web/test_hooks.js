// The browser tests' view into the page (tests/web/): only in test builds
// of the site (cmake -DGALILEAN_WEB_TESTS=ON), loaded with ?test or ?hooks.
// galileanTest.frames(n) lets n polls find nothing (test mode), state()
// tells what the program's run is doing, screen() what it waits for, row(n)
// the text of the screen's row n, marks() the marks of the picture it last
// drew (picture_marks.js), arguments() the command line its run started with.

export function installTestHooks(page) {
  window.galileanTest = {
    get host() { return page.host(); },
    frames(count) { page.host().pushIdle(count); },
    state() {
      const host = page.host();
      return {
        blocked: host.blocked, queued: host.queued(), received: host.received, ended: host.hasEnded,
        frames: host.frames, firstWaitAt: host.firstWaitAt, runs: page.runs(),
      };
    },
    screen() { return page.screenState(); },
    row(n) { return page.text()?.row(n) ?? ''; },
    marks() { return page.marks(); },
    arguments() { return page.arguments(); },
  };
}
