// picturegen - draws the games' pictures and program icons procedurally.
//
// Every image is computed from fixed random seeds, so repeated runs write
// byte-identical files. Given the project root directory, it (re)writes:
//
//   molegame/assets/lawn.jpg    700 x 525 lawn seen from a low, oblique angle
//   molegame/assets/mole.jpg    50 x 59 groundhog facing the viewer
//   molegame/assets/king.jpg    75 x 88 the same groundhog wearing a crown
//   desktop/icons/app.ico       32x32 16 colours, 32x32 monochrome, 16x16 16 colours
//   desktop/icons/hicolor/<N>x<N>/apps/app.png   N = 16, 32, 48, 64, 128, 256
//
// Usage:
//   cmake --build build --target picturegen && build/tools/picturegen/picturegen .
//
// The program needs no display; it selects Qt's offscreen platform unless
// QT_QPA_PLATFORM is already set.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Randomness and noise

// Small deterministic generator (splitmix64), independent of the standard
// library's distributions so the output is the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double uniform() { return double(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Roughly normal, mean 0 and deviation 1 (sum of four uniforms).
    double gauss() { return (uniform() + uniform() + uniform() + uniform() - 2.0) * 1.7320508; }

private:
    std::uint64_t state;
};

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Random value in [0, 1) for an integer lattice point.
double lattice(int x, int y, std::uint32_t seed) {
    return hash(x, y, seed) / 4294967296.0;
}

// Smoothly interpolated lattice noise in [0, 1).
double valueNoise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const double tx = x - fx, ty = y - fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Sum of noise octaves, each twice as fine and half as strong; in [0, 1).
double fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amplitude = 0.5, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, seed + std::uint32_t(i) * 101u);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.0;
        y *= 2.0;
    }
    return sum / total;
}

// ---------------------------------------------------------------------------
// Pixel helpers

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
int toByte(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor(toByte(a.red() + (b.red() - a.red()) * t),
                  toByte(a.green() + (b.green() - a.green()) * t),
                  toByte(a.blue() + (b.blue() - a.blue()) * t),
                  toByte(a.alpha() + (b.alpha() - a.alpha()) * t));
}

// Box blur of every channel, repeated `passes` times (approaching a Gaussian).
// Works on 32-bit formats; edges are clamped.
QImage boxBlur(const QImage& source, int radius, int passes) {
    QImage img = source;
    const int w = img.width(), h = img.height();
    std::vector<std::array<int, 4>> line(std::size_t(std::max(w, h)));
    auto blurLine = [&](auto pixelAt, int n) {
        for (int i = 0; i < n; ++i) {
            const QRgb p = *pixelAt(i);
            line[std::size_t(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
        }
        for (int i = 0; i < n; ++i) {
            std::array<int, 4> sum{};
            for (int k = -radius; k <= radius; ++k) {
                const auto& q = line[std::size_t(std::clamp(i + k, 0, n - 1))];
                for (int c = 0; c < 4; ++c)
                    sum[std::size_t(c)] += q[std::size_t(c)];
            }
            const int count = 2 * radius + 1;
            *pixelAt(i) = qRgba((sum[1] + count / 2) / count, (sum[2] + count / 2) / count,
                                (sum[3] + count / 2) / count, (sum[0] + count / 2) / count);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            blurLine([row](int i) { return row + i; }, w);
        }
        for (int x = 0; x < w; ++x)
            blurLine([&img, x](int i) { return reinterpret_cast<QRgb*>(img.scanLine(i)) + x; }, h);
    }
    return img;
}

bool writeImage(const QImage& image, const QString& path, const char* format, int quality) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    return true;
}

// ---------------------------------------------------------------------------
// Lawn

// A mown lawn photographed from a low viewpoint. The ground plane recedes
// towards a horizon above the top edge: every row has a scale factor (1 at
// the bottom edge) by which blade size and spacing shrink with distance.
QImage makeLawn() {
    const int W = 700, H = 525;
    const double horizon = -62.0;
    auto scaleAt = [&](double y) { return (y - horizon) / (H - horizon); };
    // Ground-plane coordinates in units of bottom-row pixels; depth is
    // foreshortened because the view is oblique.
    auto groundX = [&](double x, double s) { return (x - W / 2.0) / s; };
    auto groundZ = [&](double s) { return 2.4 * (H - horizon) / s; };
    // Mowing stripes run towards the vanishing point: +1 light, -1 dark.
    auto stripe = [&](double gx) { return std::tanh(2.2 * std::sin(2 * pi * gx / 300.0 + 0.7)); };

    QImage img(W, H, QImage::Format_RGB32);

    // Ground layer visible between blades: deep shadow near, dim green far.
    const QColor nearGround(18, 32, 10), farGround(78, 104, 50);
    for (int y = 0; y < H; ++y) {
        const double s = scaleAt(y + 0.5);
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const double n = fbm(groundX(x, s) / 60.0, groundZ(s) / 60.0, 11, 3);
            const QColor c = mix(nearGround, farGround, clamp01(1.15 - s));
            const double f = 0.75 + 0.5 * n;
            row[x] = qRgb(toByte(c.red() * f), toByte(c.green() * f), toByte(c.blue() * f));
        }
    }

    // Blades, far rows first so nearer ones overlap them.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(20240601);
    for (double y = -1.0; y < H + 30.0;) {
        const double s = scaleAt(y);
        const double rowStep = std::max(2.0 * s, 0.55);
        const double gapStep = std::max(2.8 * s, 0.75);
        for (double x = -25.0 * s - rng.range(0, gapStep); x < W + 25.0 * s;
             x += gapStep * rng.range(0.4, 1.6)) {
            const double bx = x, by = y + rng.range(0, rowStep);
            const double gx = groundX(bx, s), gz = groundZ(s);
            const double st = stripe(gx);
            const double len = 60.0 * s * rng.range(0.45, 1.2) * (1.0 - 0.12 * st);
            const double width = std::max(4.8 * s * rng.range(0.6, 1.4), 0.45);
            // Blades in the light stripes lean away, in the dark ones towards the viewer.
            const double lean = 0.28 * rng.gauss() + 0.1 * st * (rng.uniform() - 0.3);
            const double bend = 0.25 * rng.gauss();
            const double tipX = bx + len * std::sin(lean);
            const double tipY = by - len * std::cos(lean);
            const double midX = bx + 0.5 * len * std::sin(lean - bend);
            const double midY = by - 0.5 * len * std::cos(lean - bend);

            // Colour: varied greens, patchy in ground coordinates, darker near,
            // lighter and greyer with distance.
            const double patch = fbm(gx / 220.0, gz / 220.0, 23, 4);
            double hue = rng.range(70, 106) + 14.0 * (patch - 0.5);
            double sat = rng.range(0.4, 0.78);
            double val = rng.range(0.32, 0.72) * (0.86 + 0.28 * patch) * (1.0 + 0.07 * st);
            val *= 0.78 + 0.32 * (1.0 - s);
            if (rng.uniform() < 0.1) {  // sunlit blades
                val *= 1.35;
                sat *= 0.9;
            } else if (rng.uniform() < 0.04) {  // a few dry, yellowish blades
                hue = rng.range(50, 65);
                sat *= 0.7;
                val *= 1.1;
            }
            QColor c =
                QColor::fromHsvF(float(hue / 360.0), float(clamp01(sat)), float(clamp01(val)));
            const double haze = 0.55 * std::pow(1.0 - s, 2.5);
            c = mix(c, QColor(168, 186, 150), haze);

            QPainterPath blade;
            blade.moveTo(bx - width / 2, by);
            blade.quadTo(midX - width * 0.35, midY, tipX, tipY);
            blade.quadTo(midX + width * 0.35, midY, bx + width / 2, by);
            blade.closeSubpath();
            if (len > 5.0) {
                QLinearGradient g(QPointF(bx, by), QPointF(tipX, tipY));
                g.setColorAt(0.0, c.darker(220));
                g.setColorAt(0.55, c);
                g.setColorAt(1.0, c.lighter(112));
                p.setBrush(g);
            } else {
                p.setBrush(c);
            }
            p.drawPath(blade);
        }
        y += rowStep;
    }
    p.end();

    // Atmosphere: the distance is softer, paler and slightly out of focus;
    // film grain and a gentle vignette everywhere.
    const QImage soft = boxBlur(img, 1, 2);
    const QColor haze(176, 192, 160);
    for (int y = 0; y < H; ++y) {
        const double s = scaleAt(y + 0.5);
        const double blurWeight = clamp01((0.5 - s) / 0.35) * 0.85;
        const double hazeWeight = 0.38 * std::pow(clamp01(1.0 - s), 3.0);
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        const auto* softRow = reinterpret_cast<const QRgb*>(soft.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            const double dx = (x - W / 2.0) / W, dy = (y - H / 2.0) / H;
            const double vignette = 1.0 - 0.35 * (dx * dx + dy * dy);
            const double grain = (lattice(x, y, 99) - 0.5) * 9.0;
            double rgb[3] = {double(qRed(row[x])), double(qGreen(row[x])), double(qBlue(row[x]))};
            const double softRgb[3] = {double(qRed(softRow[x])), double(qGreen(softRow[x])),
                                       double(qBlue(softRow[x]))};
            const double hazeRgb[3] = {double(haze.red()), double(haze.green()),
                                       double(haze.blue())};
            for (int c = 0; c < 3; ++c) {
                rgb[c] += (softRgb[c] - rgb[c]) * blurWeight;
                rgb[c] += (hazeRgb[c] - rgb[c]) * hazeWeight;
                rgb[c] = rgb[c] * vignette + grain;
            }
            row[x] = qRgb(toByte(rgb[0]), toByte(rgb[1]), toByte(rgb[2]));
        }
    }
    return img;
}

// ---------------------------------------------------------------------------
// Groundhog

// An out-of-focus grey-green backdrop.
QImage makeBackdrop(int w, int h, std::uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    const QColor dark(92, 104, 86), light(158, 168, 146);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            const double n = fbm(u * 2.5, v * 2.5, seed, 3);
            const QColor c = mix(dark, light, clamp01(1.6 * n - 0.3 + 0.25 * (0.5 - v)));
            row[x] = c.rgb();
        }
    }
    return img;
}

// Draws an upright groundhog seen from the front, head and upper body, into
// `box` on the canvas. The design is laid out on a 100 x 118 grid that is
// scaled to the box; the body runs out of the box's lower edge.
void drawGroundhog(QImage& canvas, const QRectF& box, std::uint32_t seed) {
    const double unit = box.width() / 100.0;  // pixels per design unit
    QTransform toCanvas;
    toCanvas.translate(box.left(), box.top());
    toCanvas.scale(unit, box.height() / 118.0);

    // Fur layer: everything that gets fur texture.
    QImage fur(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    fur.fill(Qt::transparent);
    QPainter p(&fur);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(toCanvas);
    p.setPen(Qt::NoPen);

    auto ellipse = [](double cx, double cy, double rx, double ry) {
        QPainterPath path;
        path.addEllipse(QPointF(cx, cy), rx, ry);
        return path;
    };
    // Broad shoulders run straight into the head, as on a real groundhog.
    const QPainterPath body = ellipse(50, 114, 44, 58).united(ellipse(50, 76, 37, 20));
    const QPainterPath head =
        ellipse(50, 43, 29, 24).united(ellipse(34, 53, 15, 12)).united(ellipse(66, 53, 15, 12));
    const QPainterPath ears = ellipse(27, 26, 7, 6.5).united(ellipse(73, 26, 7, 6.5));
    const QPainterPath silhouette = body.united(head).united(ears);

    // Ragged outline: short tufts sticking out along the silhouette.
    Rng rng(seed);
    QPen tuft(QColor(92, 64, 40), 1.3);
    tuft.setCapStyle(Qt::RoundCap);
    p.setPen(tuft);
    for (int i = 0; i < 260; ++i) {
        const double t = i / 260.0;
        const QPointF at = silhouette.pointAtPercent(t);
        if (at.y() > 118)
            continue;
        const double angle = silhouette.angleAtPercent(t) * pi / 180.0;
        // Across the outline, bent downwards like lying fur.
        const QPointF out(std::sin(angle) * 0.6, std::cos(angle) * 0.6 + 0.5);
        const double length = rng.range(1.5, 3.5);
        p.drawLine(at - out, at + out * length);
    }
    p.setPen(Qt::NoPen);

    QRadialGradient bodyShade(QPointF(42, 88), 62);
    bodyShade.setColorAt(0.0, QColor(150, 108, 66));
    bodyShade.setColorAt(0.6, QColor(118, 82, 48));
    bodyShade.setColorAt(1.0, QColor(70, 47, 28));
    p.setBrush(bodyShade);
    p.drawPath(body);

    QRadialGradient chest(QPointF(50, 98), 26);
    chest.setColorAt(0.0, QColor(176, 136, 92, 200));
    chest.setColorAt(1.0, QColor(176, 136, 92, 0));
    p.setBrush(chest);
    p.drawEllipse(QPointF(50, 98), 26, 26);

    // Shadow under the chin.
    QRadialGradient chin(QPointF(50, 66), 30);
    chin.setColorAt(0.0, QColor(40, 26, 16, 150));
    chin.setColorAt(1.0, QColor(40, 26, 16, 0));
    p.setBrush(chin);
    p.drawEllipse(QPointF(50, 68), 30, 9);

    p.setBrush(QColor(80, 54, 32));
    p.drawPath(ears);
    p.setBrush(QColor(52, 34, 22));
    p.drawEllipse(QPointF(28.5, 27), 3.8, 3.5);
    p.drawEllipse(QPointF(71.5, 27), 3.8, 3.5);

    QLinearGradient headShade(QPointF(50, 18), QPointF(50, 66));
    headShade.setColorAt(0.0, QColor(78, 53, 32));
    headShade.setColorAt(0.45, QColor(128, 90, 54));
    headShade.setColorAt(1.0, QColor(146, 106, 66));
    p.setBrush(headShade);
    p.drawPath(head);

    // Pale muzzle: two whisker pads above a chin.
    p.setBrush(QColor(204, 180, 146));
    p.drawPath(ellipse(43.5, 55, 9.5, 7.5)
                   .united(ellipse(56.5, 55, 9.5, 7.5))
                   .united(ellipse(50, 62, 8, 5)));
    // Light brows above the eyes.
    p.setBrush(QColor(160, 124, 86));
    p.drawEllipse(QPointF(36, 34), 7, 3.5);
    p.drawEllipse(QPointF(64, 34), 7, 3.5);

    // Arms bent up to the chest, front paws held together under the chin.
    QPen arm(QColor(96, 66, 40), 9.0);
    arm.setCapStyle(Qt::RoundCap);
    p.setPen(arm);
    p.drawLine(QPointF(21, 98), QPointF(38, 84));
    p.drawLine(QPointF(79, 98), QPointF(62, 84));
    p.setPen(QPen(QColor(62, 42, 26), 1.0));
    p.setBrush(QColor(104, 72, 44));
    p.drawEllipse(QPointF(42, 82), 6.5, 5.5);
    p.drawEllipse(QPointF(58, 82), 6.5, 5.5);
    p.end();

    // Fur texture: fine grain plus short vertical streaks.
    for (int y = 0; y < fur.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(fur.scanLine(y));
        for (int x = 0; x < fur.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            const double grain = lattice(x, y, seed) - 0.5;
            const double streak = valueNoise(x / (1.2 * unit), y / (4.0 * unit), seed + 7) - 0.5;
            const double f = 1.0 + 0.2 * grain + 0.34 * streak;
            row[x] = qRgba(std::min(toByte(qRed(row[x]) * f), a),
                           std::min(toByte(qGreen(row[x]) * f), a),
                           std::min(toByte(qBlue(row[x]) * f), a), a);
        }
    }

    QPainter c(&canvas);
    c.setRenderHint(QPainter::Antialiasing);
    c.drawImage(0, 0, fur);
    c.setTransform(toCanvas);
    c.setPen(Qt::NoPen);

    // Dark eyes with a glint.
    for (const double ex : {37.0, 63.0}) {
        c.setBrush(QColor(14, 9, 7));
        c.drawEllipse(QPointF(ex, 39), 4.6, 5.0);
        c.setBrush(QColor(255, 255, 255, 200));
        c.drawEllipse(QPointF(ex - 1.4, 37.2), 1.4, 1.4);
    }
    // Nose.
    QPainterPath nose;
    nose.moveTo(44.5, 48.5);
    nose.cubicTo(46, 46.5, 54, 46.5, 55.5, 48.5);
    nose.cubicTo(55, 51.5, 52, 53, 50, 53);
    nose.cubicTo(48, 53, 45, 51.5, 44.5, 48.5);
    c.setBrush(QColor(34, 22, 18));
    c.drawPath(nose);
    // Mouth line and the two front teeth.
    QPen mouth(QColor(70, 48, 34), 1.4);
    mouth.setCapStyle(Qt::RoundCap);
    c.setPen(mouth);
    c.drawLine(QPointF(50, 53), QPointF(50, 57));
    c.setPen(QPen(QColor(120, 96, 70), 0.8));
    c.setBrush(QColor(242, 234, 212));
    c.drawRect(QRectF(46.5, 57.5, 7, 7));
    c.drawLine(QPointF(50, 57.5), QPointF(50, 64.5));
}

// Crude crown: a zig-zag of four points, flat yellow with a darker outline,
// with slightly wobbly corners as if drawn by hand. `box` is the groundhog's
// box so the crown sits on its head.
void drawCrown(QImage& canvas, const QRectF& box) {
    const double sx = box.width() / 100.0, sy = box.height() / 118.0;
    const std::array<QPointF, 9> outline = {
        {{28, 30}, {72, 29}, {76, 7}, {64, 19}, {57, 2}, {50, 17}, {42, 1}, {36, 19}, {24, 8}}};
    Rng rng(77);
    QPolygonF crown;
    for (const QPointF& pt : outline)
        crown << QPointF(box.left() + (pt.x() + rng.range(-1.6, 1.6)) * sx,
                         box.top() + (pt.y() + rng.range(-1.6, 1.6)) * sy);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(150, 96, 8), 1.5);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(QColor(250, 208, 36));
    p.drawPolygon(crown);
    // The band under the points.
    p.drawLine(QPointF(box.left() + 27 * sx, box.top() + 22.5 * sy),
               QPointF(box.left() + 73 * sx, box.top() + 21.5 * sy));
}

QImage makeMole() {
    QImage img = makeBackdrop(50, 59, 5);
    // Centred on the 49 pixels wide visible part.
    drawGroundhog(img, QRectF(-0.5, 0, 50, 59), 31);
    return img;
}

QImage makeKing() {
    QImage img = makeBackdrop(75, 88, 6);
    // Smaller than the frame and lower, leaving room for the crown; centred
    // on the 73 pixels wide visible part.
    const QRectF box(36.5 - 36.0, 9.0, 72.0, 85.0);
    drawGroundhog(img, box, 31);
    drawCrown(img, box);
    return img;
}

// ---------------------------------------------------------------------------
// Program icon

// Classic 16-colour VGA palette.
const std::array<QRgb, 16> vgaPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

// A blank window with a light-blue title bar, turned slightly away from the
// viewer, casting a grey shadow, on a transparent background.
//
// Corners sit on pixel centres so the outline stays sharp. Small sizes are
// drawn without antialiasing; `palette` selects the variant for the 16-colour
// and monochrome images: flat colours, an opaque shadow and a dark title-bar
// line, every colour close to one of the palette's.
QImage makeIcon(int size, bool palette) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    const bool aliased = palette || size <= 32;
    const int line = std::max(1, int(std::lround(size / 42.0)));

    // Corners in fractions of the icon size: the right edge is shorter
    // (further away), the top and bottom edges converge towards it.
    const std::array<QPointF, 4> unitCorners = {
        {{0.07, 0.08}, {0.86, 0.15}, {0.86, 0.79}, {0.07, 0.87}}};
    const double snap = line % 2 == 1 ? 0.5 : 0.0;
    std::array<QPointF, 4> c;  // top left, top right, bottom right, bottom left
    for (std::size_t i = 0; i < 4; ++i) {
        const QPointF pt = unitCorners[i] * size;
        c[i] = QPointF(std::floor(pt.x()) + snap, std::floor(pt.y()) + snap);
    }
    auto quad = [&](double shift) {
        QPolygonF q;
        for (const QPointF& pt : c)
            q << pt + QPointF(shift, shift);
        return q;
    };

    // The title bar takes a fifth of each side; small sizes keep at least
    // two pixel rows of blue with the same steps as the top edge.
    const double titleShare = 0.2;
    double leftTitle = titleShare * (c[3].y() - c[0].y());
    double rightTitle = titleShare * (c[2].y() - c[1].y());
    if (aliased)
        leftTitle = rightTitle = std::max(3.0, std::round(leftTitle));
    const QPointF titleLeft = c[0] + QPointF(0, leftTitle);
    const QPointF titleRight = c[1] + QPointF(0, rightTitle);

    const QColor outline(30, 32, 40);
    const QColor titleBlue(106, 158, 246);

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, !aliased);
    p.setPen(Qt::NoPen);

    // Shadow, down and to the right.
    const double shadowShift = std::max(1.0, std::round(size * 0.055));
    if (palette) {
        p.setBrush(QColor(64, 64, 64));
        p.drawPolygon(quad(shadowShift));
    } else {
        QImage shadow(img.size(), QImage::Format_ARGB32_Premultiplied);
        shadow.fill(Qt::transparent);
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing, !aliased);
        sp.setPen(Qt::NoPen);
        sp.setBrush(QColor(0, 0, 0, 110));
        sp.drawPolygon(quad(shadowShift));
        sp.end();
        const int radius = size / 40;
        p.drawImage(0, 0, radius > 0 ? boxBlur(shadow, radius, 2) : shadow);
    }

    p.setBrush(Qt::white);
    p.drawPolygon(quad(0));
    const QPolygonF title = QPolygonF() << c[0] << c[1] << titleRight << titleLeft;
    if (palette) {
        p.setBrush(titleBlue);
    } else {
        QLinearGradient g((c[0] + c[1]) / 2, (titleLeft + titleRight) / 2);
        g.setColorAt(0.0, titleBlue.lighter(118));
        g.setColorAt(1.0, titleBlue);
        p.setBrush(g);
    }
    p.drawPolygon(title);

    QPen pen(palette ? outline : titleBlue.darker(150), line);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(titleLeft, titleRight);
    pen.setColor(outline);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(quad(0));
    return img;
}

// ---------------------------------------------------------------------------
// ICO writer

// One image of an icon file: palette indices plus a transparency mask.
struct IconBitmap {
    int size = 0;
    int bitsPerPixel = 0;  // 1 or 4
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> index;  // row-major, top row first
    std::vector<bool> transparent;
};

int nearest(QRgb colour, const std::vector<QRgb>& palette) {
    int best = 0, bestDistance = 1 << 30;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const int dr = qRed(colour) - qRed(palette[i]), dg = qGreen(colour) - qGreen(palette[i]),
                  db = qBlue(colour) - qBlue(palette[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

// Converts an image to palette indices with `indexOf(colour, x, y)`;
// pixels less than half opaque become transparent.
template <typename IndexOf>
IconBitmap toBitmap(const QImage& image, int bitsPerPixel, const std::vector<QRgb>& palette,
                    IndexOf indexOf) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IconBitmap bmp;
    bmp.size = argb.width();
    bmp.bitsPerPixel = bitsPerPixel;
    bmp.palette = palette;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            const bool clear = qAlpha(px) < 128;
            bmp.transparent.push_back(clear);
            bmp.index.push_back(std::uint8_t(clear ? 0 : indexOf(px, x, y)));
        }
    }
    return bmp;
}

// 16 colours: each pixel becomes the nearest VGA colour.
IconBitmap toVga(const QImage& image) {
    const std::vector<QRgb> palette(vgaPalette.begin(), vgaPalette.end());
    return toBitmap(image, 4, palette, [&](QRgb px, int, int) { return nearest(px, palette); });
}

// Black and white: light colours white, dark ones black, and mid-tones such
// as the title bar a checkerboard so they stay apart from the white window.
IconBitmap toMonochrome(const QImage& image) {
    return toBitmap(image, 1, {0xFF000000, 0xFFFFFFFF}, [](QRgb px, int x, int y) {
        const int grey = qGray(px);
        return grey > 200 ? 1 : grey < 100 ? 0 : (x + y) % 2;
    });
}

void putU16(QByteArray& out, unsigned v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void putU32(QByteArray& out, std::uint32_t v) {
    putU16(out, v & 0xFFFF);
    putU16(out, v >> 16);
}

// The image data of one icon entry: BITMAPINFOHEADER (height doubled for the
// two masks), palette, XOR bitmap and AND mask, both bottom row first with
// rows padded to 4 bytes.
QByteArray encodeBitmap(const IconBitmap& bmp) {
    const int n = bmp.size;
    const int xorStride = (n * bmp.bitsPerPixel + 31) / 32 * 4;
    const int andStride = (n + 31) / 32 * 4;
    QByteArray out;
    putU32(out, 40);
    putU32(out, std::uint32_t(n));
    putU32(out, std::uint32_t(2 * n));
    putU16(out, 1);
    putU16(out, unsigned(bmp.bitsPerPixel));
    putU32(out, 0);  // no compression
    putU32(out, std::uint32_t((xorStride + andStride) * n));
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    for (const QRgb c : bmp.palette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(xorStride, 0);
        for (int x = 0; x < n; ++x) {
            const int v = bmp.index[std::size_t(y * n + x)];
            if (bmp.bitsPerPixel == 4)
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? v << 4 : v));
            else
                row[x / 8] = char(row[x / 8] | (v << (7 - x % 8)));
        }
        out += row;
    }
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andStride, 0);
        for (int x = 0; x < n; ++x)
            if (bmp.transparent[std::size_t(y * n + x)])
                row[x / 8] = char(row[x / 8] | (1 << (7 - x % 8)));
        out += row;
    }
    return out;
}

bool writeIco(const QString& path, const std::vector<IconBitmap>& images) {
    QByteArray header, data;
    putU16(header, 0);  // reserved
    putU16(header, 1);  // icon resource
    putU16(header, unsigned(images.size()));
    const std::uint32_t firstOffset = 6 + 16 * std::uint32_t(images.size());
    for (const IconBitmap& bmp : images) {
        const QByteArray bits = encodeBitmap(bmp);
        header.append(char(bmp.size));
        header.append(char(bmp.size));
        header.append(char(1 << bmp.bitsPerPixel));  // colour count
        header.append(char(0));
        putU16(header, 1);  // planes
        putU16(header, unsigned(bmp.bitsPerPixel));
        putU32(header, std::uint32_t(bits.size()));
        putU32(header, firstOffset + std::uint32_t(data.size()));
        data += bits;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(header + data) != header.size() + data.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    file.close();
    std::printf("wrote %s (%lld bytes)\n", qPrintable(path), QFileInfo(path).size());
    return true;
}

// Reads the icon file back with Qt and compares every pixel with what was
// meant to be written.
bool verifyIco(const QString& path, const std::vector<IconBitmap>& images) {
    QImageReader reader(path, "ico");
    if (reader.imageCount() != int(images.size())) {
        std::fprintf(stderr, "%s: Qt sees %d images\n", qPrintable(path), reader.imageCount());
        return false;
    }
    for (std::size_t i = 0; i < images.size(); ++i) {
        if (i > 0 && !reader.jumpToNextImage())
            return false;
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
        const IconBitmap& bmp = images[i];
        if (read.width() != bmp.size || read.height() != bmp.size) {
            std::fprintf(stderr, "%s: image %zu has the wrong size\n", qPrintable(path), i);
            return false;
        }
        for (int y = 0; y < bmp.size; ++y)
            for (int x = 0; x < bmp.size; ++x) {
                const std::size_t k = std::size_t(y * bmp.size + x);
                const QRgb expected = bmp.transparent[k] ? 0u : bmp.palette[bmp.index[k]];
                const QRgb actual = read.pixel(x, y);
                if (bmp.transparent[k] ? qAlpha(actual) != 0 : actual != expected) {
                    std::fprintf(stderr, "%s: image %zu differs at %d,%d\n", qPrintable(path), i, x,
                                 y);
                    return false;
                }
            }
    }
    std::printf("verified %s: %zu images\n", qPrintable(path), images.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROJECT_ROOT\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    bool ok = true;

    ok &= writeImage(makeLawn(), root.filePath("molegame/assets/lawn.jpg"), "jpeg", 85);
    ok &= writeImage(makeMole(), root.filePath("molegame/assets/mole.jpg"), "jpeg", 92);
    ok &= writeImage(makeKing(), root.filePath("molegame/assets/king.jpg"), "jpeg", 92);

    const std::vector<IconBitmap> icoImages = {
        toVga(makeIcon(32, true)),
        toMonochrome(makeIcon(32, true)),
        toVga(makeIcon(16, true)),
    };
    const QString icoPath = root.filePath("desktop/icons/app.ico");
    ok = ok && writeIco(icoPath, icoImages) && verifyIco(icoPath, icoImages);

    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QString dir = QStringLiteral("desktop/icons/hicolor/%1x%1/apps/app.png").arg(size);
        ok &= writeImage(makeIcon(size, false), root.filePath(dir), "png", -1);
    }
    return ok ? 0 : 1;
}
