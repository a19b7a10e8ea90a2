// Renders the page's icon (web/icons/icon.svg, drawn by hand) into the
// PNG sizes the web app manifest names, in Debian's Chromium. Run after
// changing the drawing, and commit the PNGs:
//   node make_icons.js
'use strict';

const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const ICONS = path.resolve(__dirname, '..', '..', 'web', 'icons');
const CHROMIUM = process.env.GALILEAN_CHROMIUM || '/usr/bin/chromium';

async function main() {
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');  // Chromium refuses to run as root with its sandbox
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args });
  try {
    const page = await browser.newPage();
    const svg = fs.readFileSync(path.join(ICONS, 'icon.svg'), 'utf8');
    for (const size of [192, 512]) {
      await page.setViewport({ width: size, height: size });
      await page.setContent(`<body style="margin:0"><img src="data:image/svg+xml;base64,${Buffer.from(svg).toString('base64')}"` +
        ` width="${size}" height="${size}" style="display:block"></body>`);
      await page.waitForFunction(() => document.images[0].complete);
      await page.screenshot({ path: path.join(ICONS, `icon-${size}.png`) });
      console.log(`icons/icon-${size}.png`);
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
