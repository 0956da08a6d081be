// What a picture's first drawing costs over a later one, now that the art is decoded only
// when first drawn: for each of Kestrafel's pictures, in its box, at ratio 1 and 2, the
// median time of the first drawing of a fresh picture and of the drawing after it. The
// difference is how much later a picture box appears when it is first shown, as the mole
// is at the first Start and the king at its first coming. Prints figures; asserts nothing.
//
//   QT_QPA_PLATFORM=offscreen build/bench/bench_picture_first_draw [RUNS]   (default 50)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "runtime/qt/views/picture.h"
#include "support/interval_summary.h"

namespace {

struct Case {
    const char* name;
    QSize box;  // logical pixels
};

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    int qt_argc = 1;
    QGuiApplication app(qt_argc, argv);
    const int runs = std::max(1, argc > 1 ? std::atoi(argv[1]) : 50);
    const Case cases[] = {
        {"mole", QSize(49, 57)}, {"king", QSize(73, 81)}, {"lawn", QSize(684, 420)}};
    std::printf("medians of %d runs: first drawing of a fresh picture, and the next one\n", runs);
    for (const Case& c : cases) {
        for (const qreal ratio : {1.0, 2.0}) {
            QImage target((QSizeF(c.box) * ratio).toSize(), QImage::Format_RGB32);
            target.setDevicePixelRatio(ratio);
            std::vector<double> first, again;
            for (int i = 0; i < runs; ++i) {
                rt::qt::Picture picture(c.name);
                QPainter painter(&target);
                QElapsedTimer timer;
                timer.start();
                picture.Draw(painter, QRect(QPoint(0, 0), c.box));
                first.push_back(Milliseconds(timer));
                timer.start();
                picture.Draw(painter, QRect(QPoint(0, 0), c.box));
                again.push_back(Milliseconds(timer));
            }
            const double first_ms = test_support::Summarize(first)->median;
            const double again_ms = test_support::Summarize(again)->median;
            std::printf("%-5s ratio %.0f  first %6.3f ms  again %6.3f ms  decoding %6.3f ms\n",
                        c.name, ratio, first_ms, again_ms, first_ms - again_ms);
        }
    }
    return 0;
}
