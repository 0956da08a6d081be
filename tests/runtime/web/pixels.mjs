// The pixels of a screenshot, so that a test reads the colours an engine drew rather than
// those its style reports: a PNG as the browsers write them (8 bits a channel, grey, RGB
// or RGBA, not interlaced) decoded, and the contrast between two colours.
import {inflateSync} from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
// Channels per pixel, by the PNG's colour type.
const kChannels = {0: 1, 2: 3, 4: 2, 6: 4};

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// {width, height, at(x, y) -> [r, g, b, a]} of a PNG's bytes (a Buffer, or its base64).
export function decodePng(png) {
    const bytes = typeof png === 'string' ? Buffer.from(png, 'base64') : Buffer.from(png);
    if (!bytes.subarray(0, 8).equals(kSignature))
        throw new Error('not a PNG');
    let width = 0, height = 0, channels = 0;
    const data = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        const type = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colourType, , , interlace] = body.subarray(8, 13);
            channels = kChannels[colourType];
            if (depth !== 8 || !channels || interlace !== 0)
                throw new Error(`a PNG of depth ${depth}, colour type ${colourType}, ` +
                                `interlace ${interlace}`);
        } else if (type === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const row = y * stride;
        for (let i = 0; i < stride; ++i) {
            const left = i >= channels ? pixels[row + i - channels] : 0;
            const up = y > 0 ? pixels[row - stride + i] : 0;
            const upLeft = y > 0 && i >= channels ? pixels[row - stride + i - channels] : 0;
            const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            if (predicted === undefined)
                throw new Error(`PNG filter ${filter}`);
            pixels[row + i] = (line[i] + predicted) & 0xff;
        }
    }
    const at = (x, y) => {
        const p = pixels.subarray((y * width + x) * channels, (y * width + x + 1) * channels);
        switch (channels) {
            case 1: return [p[0], p[0], p[0], 255];
            case 2: return [p[0], p[0], p[0], p[1]];
            case 3: return [p[0], p[1], p[2], 255];
            default: return [p[0], p[1], p[2], p[3]];
        }
    };
    return {width, height, at};
}

// The contrast ratio of two colours [r, g, b], as WCAG defines it: from 1 (the same
// luminance) to 21 (black and white). WCAG asks 3 of a control's parts and 4.5 of text.
export function contrast(a, b) {
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((c) => {
            const s = c / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// The colours drawn in a box of a decoded shot (device pixels, {left, top, right, bottom}):
// `colours`, each one drawn there, the most drawn first; `back`, the most drawn, unless
// `against` gives the background; and `far`, the one of most contrast with the background,
// as a text's on it, with that `contrast`.
export function coloursIn(shot, box, against) {
    const counts = new Map();
    for (let y = Math.ceil(box.top); y < Math.floor(box.bottom); ++y) {
        for (let x = Math.ceil(box.left); x < Math.floor(box.right); ++x) {
            const key = String(shot.at(x, y).slice(0, 3));
            counts.set(key, (counts.get(key) ?? 0) + 1);
        }
    }
    const colours = [...counts].sort((a, b) => b[1] - a[1]).map(([key]) => key.split(',').map(Number));
    const back = against ?? colours[0];
    const far = colours.reduce((best, c) => contrast(c, back) > contrast(best, back) ? c : best, back);
    return {colours, back, far, contrast: contrast(far, back)};
}
