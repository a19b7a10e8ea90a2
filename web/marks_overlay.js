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
const MOVE_MS = 66;  // the letters move at most 15 times a second

export function createMarksOverlay(overlay) {
  const sizes = new Map();  // a letter's box, [width, height], by its text: the font is fixed
  const letter = (text, className) => {
    const span = document.createElement('span');
    span.className = className;
    span.textContent = text;
    span.hidden = true;
    overlay.append(span);
    return { span, text, shown: false, at: '' };
  };
  const moons = INITIALS.map((initial, m) => {
    const mark = letter(initial, 'moon-mark');
    mark.span.dataset.moon = NAMES[m];
    return mark;
  });
  const edges = { top: letter('N', 'edge-mark'), bottom: letter('S', 'edge-mark'), left: letter('E', 'edge-mark'),
    right: letter('W', 'edge-mark') };
  const all = [...moons, ...Object.values(edges)];
  let shownKey = '';

  // Each change of the page only where it changes, so a frame that moves
  // nothing costs no layout, and one that moves a dot moves only its letter.
  function setShown(mark, shown) {
    if (mark.shown === shown) return;
    mark.shown = shown;
    mark.span.hidden = !shown;
  }
  function setText(mark, text) {
    if (mark.text === text) return;
    mark.text = text;
    mark.span.textContent = text;
  }
  function size(mark) {
    let box = sizes.get(mark.span.className + mark.text);
    if (box === undefined && mark.shown) {
      box = [mark.span.offsetWidth, mark.span.offsetHeight];
      if (box[0] > 0) sizes.set(mark.span.className + mark.text, box);
    }
    return box ?? [0, 0];
  }
  // A letter with its box's corner at (x, y) CSS pixels of the stage, kept
  // inside the stage; x and y may name the box's right or bottom instead
  // (alignX, alignY: 0 for the left or top, 0.5 the middle, 1 the right or bottom).
  function put(mark, x, y, place, alignX = 0, alignY = 0) {
    const [width, height] = size(mark);
    const left = Math.round(Math.max(0, Math.min(place.width - width, x - alignX * width)));
    const top = Math.round(Math.max(0, Math.min(place.height - height, y - alignY * height)));
    const at = `translate(${left}px, ${top}px)`;
    if (mark.at === at) return;
    mark.at = at;
    mark.span.style.transform = at;
  }

  function hide() {
    pending = null;
    if (shownKey === '') return;
    shownKey = '';
    for (const mark of all) setShown(mark, false);
  }

  // The letters are moved at most every MOVE_MS, and always within it of
  // the last change: at a minute a frame the dots move at almost every
  // frame, and each move of a letter costs the page a new style and
  // composition, while a letter a frame or three behind its dot is not seen.
  let pending = null;
  let movedAt = -Infinity;
  let timer = 0;
  // marks: as picture_marks.js reads them; place: screen_fit.js's placement.
  function show(marks, place) {
    pending = [marks, place];
    if (timer !== 0) return;
    const wait = movedAt + MOVE_MS - performance.now();
    if (wait <= 0) move();
    else timer = setTimeout(move, wait);
  }
  function move() {
    timer = 0;
    if (pending === null) return;
    const [marks, place] = pending;
    pending = null;
    let key = `${marks.southUp} ${marks.mirrored} ${place.left} ${place.top} ${place.scaleX} ${place.scaleY} ` +
      `${place.width} ${place.height}`;
    for (const moon of marks.moons) key += moon.shown ? ` ${moon.x},${moon.y}` : ' -';
    if (key === shownKey) return;
    shownKey = key;
    movedAt = performance.now();
    const cssX = (x) => place.left + x * place.scaleX;
    const cssY = (y) => place.top + y * place.scaleY;
    for (const [m, mark] of moons.entries()) {
      const moon = marks.moons[m];
      setShown(mark, moon.shown);
      // Above and to the right of the dot's pixel.
      if (moon.shown) put(mark, cssX(moon.x + 1) + GAP, cssY(moon.y) - GAP, place, 0, 1);
    }
    const eastLeft = marks.southUp === marks.mirrored;
    setText(edges.top, marks.southUp ? 'S' : 'N');
    setText(edges.bottom, marks.southUp ? 'N' : 'S');
    setText(edges.left, eastLeft ? 'E' : 'W');
    setText(edges.right, eastLeft ? 'W' : 'E');
    for (const mark of Object.values(edges)) setShown(mark, true);
    const middleX = cssX((FRAME.left + FRAME.right + 1) / 2);
    const middleY = cssY((FRAME.top + FRAME.bottom + 1) / 2);
    const inside = 3 * Math.max(1, place.scaleX);  // clear of the frame's line
    put(edges.top, middleX, cssY(FRAME.top + 1) + inside, place, 0.5, 0);
    put(edges.bottom, middleX, cssY(FRAME.bottom) - inside, place, 0.5, 1);
    put(edges.left, cssX(FRAME.left + 1) + inside, middleY, place, 0, 0.5);
    put(edges.right, cssX(FRAME.right) - inside, middleY, place, 1, 0.5);
  }

  return { show, hide };
}
