// The browsers the web benchmarks drive, through the web tests' node modules.
import {createRequire} from 'node:module';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '../../tests/runtime/web/package.json'));
const puppeteer = require('puppeteer-core');

// Debian's headless Chromium or Firefox ESR ('chromium' or 'firefox').
export function launch(engine) {
    if (engine === 'firefox')
        return puppeteer.launch({browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                 headless: true});
    // Chromium's sandbox cannot start as root.
    const args = process.getuid() === 0 ? ['--no-sandbox'] : [];
    return puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args});
}
