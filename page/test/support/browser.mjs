// Debian's headless Chromium shell driven by puppeteer-core, which never
// downloads a browser. WebGL draws through ANGLE on SwiftShader.
import puppeteer from 'puppeteer-core';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export const chromiumShell = process.env.PEXORA_CHROMIUM || '/usr/lib/chromium/chromium-headless-shell';

export async function launchBrowser() {
  if (!existsSync(chromiumShell)) {
    throw new Error(`${chromiumShell} is missing: install Debian's chromium-headless-shell`);
  }
  const profile = mkdtempSync(join(tmpdir(), 'pexora-chromium-'));
  const args = [
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-dev-shm-usage', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--hide-scrollbars',
    '--window-size=800,800',
  ];
  if (process.getuid && process.getuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumShell,
    headless: 'shell',
    userDataDir: profile,
    args,
    defaultViewport: { width: 800, height: 800, deviceScaleFactor: 1 },
  });
  browser.on('disconnected', () => rmSync(profile, { recursive: true, force: true }));
  return browser;
}

// Opens a page file and waits until it shows its models (or says it
// cannot). Logs every request and dialog, and the page's errors.
export async function openPage(browser, file, fragment = '') {
  const page = await browser.newPage();
  const log = { requests: [], dialogs: [], errors: [] };
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    log.requests.push(request.url());
    request.continue();
  });
  page.on('dialog', async (dialog) => {
    log.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  page.on('pageerror', (error) => log.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      log.errors.push(message.text());
    }
  });
  await page.goto(`file://${file}${fragment}`, { waitUntil: 'load' });
  await page.waitForFunction(() => document.documentElement.dataset.pexora !== undefined, { timeout: 60000 });
  // Two more frames: the one drawn is on screen.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return { page, log };
}
