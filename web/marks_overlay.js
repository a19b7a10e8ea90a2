// The moons named over the picture: each moon's initial (I, E, G, C) beside
// its dot, and N, S, E, W at the field frame's edges, in an overlay above
// the canvas. The canvas keeps the program's own pixels; the overlay only
// covers them where it writes a letter, and takes no pointer or key.
//
// The places come from the program (picture_marks.js): the pixel of each
// moon's dot in the frame just drawn, or none while the moon is hidden or
// outside the field, and whether the picture is south up and mirrored. So
// the letters follow the program's zoom, its eyepiece view, south up and
// the mirror as the dots do; the page's own enlargement moves them with the
// canvas (the placement of screen_fit.js).
//
// The directions: with north up, east is on the left (the moons' +X, to the
// right, is towards the celestial west); south up turns the picture a half
// turn (north at the bottom, east on the right); the mirror of a star
// diagonal exchanges east and west.

const INITIALS = ['I', 'E', 'G', 'C'];
const NAMES = ['Io', 'Europa', 'Ganymede', 'Callisto'];
const FRAME = { left: 191, right: 639, top: 80, bottom: 400 };  // the field frame's pixels, as the program draws it
const GAP = 2;  // CSS pixels between a dot and its letter

export function createMarksOverlay(overlay) {
  const letter = (text, className) => {
    const span = document.createElement('span');
    span.className = className;
    span.textContent = text;
    span.hidden = true;
    overlay.append(span);
    return span;
  };
  const moons = INITIALS.map((initial, m) => {
    const span = letter(initial, 'moon-mark');
    span.dataset.moon = NAMES[m];
    return span;
  });
  const edges = { top: letter('N', 'edge-mark'), bottom: letter('S', 'edge-mark'), left: letter('E', 'edge-mark'),
    right: letter('W', 'edge-mark') };
  let shownKey = '';

  function hide() {
    if (shownKey === '') return;
    shownKey = '';
    for (const span of overlay.children) span.hidden = true;
  }

  // A letter with its box's corner at (x, y) CSS pixels of the stage, kept inside the stage.
  function put(span, x, y, place) {
    const width = span.offsetWidth;
    const height = span.offsetHeight;
    const left = Math.max(0, Math.min(place.width - width, x));
    const top = Math.max(0, Math.min(place.height - height, y));
    span.style.transform = `translate(${Math.round(left)}px, ${Math.round(top)}px)`;
  }

  // marks: as picture_marks.js reads them; place: screen_fit.js's placement.
  function show(marks, place) {
    const key = JSON.stringify([marks.moons, marks.southUp, marks.mirrored, place]);
    if (key === shownKey) return;
    shownKey = key;
    const cssX = (x) => place.left + x * place.scaleX;
    const cssY = (y) => place.top + y * place.scaleY;
    for (const [m, span] of moons.entries()) {
      const moon = marks.moons[m];
      span.hidden = !moon.shown;
      if (!moon.shown) continue;
      // Above and to the right of the dot's pixel.
      put(span, cssX(moon.x + 1) + GAP, cssY(moon.y) - GAP - span.offsetHeight, place);
    }
    const eastLeft = marks.southUp === marks.mirrored;
    edges.top.textContent = marks.southUp ? 'S' : 'N';
    edges.bottom.textContent = marks.southUp ? 'N' : 'S';
    edges.left.textContent = eastLeft ? 'E' : 'W';
    edges.right.textContent = eastLeft ? 'W' : 'E';
    for (const span of Object.values(edges)) span.hidden = false;
    const middleX = cssX((FRAME.left + FRAME.right + 1) / 2);
    const middleY = cssY((FRAME.top + FRAME.bottom + 1) / 2);
    const inside = 3 * Math.max(1, place.scaleX);  // clear of the frame's line
    put(edges.top, middleX - edges.top.offsetWidth / 2, cssY(FRAME.top + 1) + inside, place);
    put(edges.bottom, middleX - edges.bottom.offsetWidth / 2, cssY(FRAME.bottom) - inside - edges.bottom.offsetHeight, place);
    put(edges.left, cssX(FRAME.left + 1) + inside, middleY - edges.left.offsetHeight / 2, place);
    put(edges.right, cssX(FRAME.right) - inside - edges.right.offsetWidth, middleY - edges.right.offsetHeight / 2, place);
  }

  return { show, hide };
}
