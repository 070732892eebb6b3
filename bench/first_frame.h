#pragma once
// For the start-up benchmarks only: leaves the process at once when a window's first
// frame has been painted and handed to the platform, and prints what the window holds.

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace torvik::bench {

// Watches a top-level window: a call queued at its first paint event runs once that whole
// frame is out. Leaves with _Exit, so that no teardown is counted.
class ExitAtFirstFrame : public QObject {
public:
    explicit ExitAtFirstFrame(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    std::fputs("first-frame\n", stdout);
                    std::fflush(stdout);
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool armed_ = false;
};

// The first Qt class in a widget's ancestry: program-made widgets count as what they
// are built from.
inline const char* qtClassOf(const QObject* object) {
    const QMetaObject* meta = object->metaObject();
    while (meta->superClass() && meta->className()[0] != 'Q') meta = meta->superClass();
    return meta->className();
}

// Prints how many widgets of each Qt class the window holds, itself and every internal
// widget included, and the item counts of its lists, so that two windows can be
// compared line by line.
inline void printCensus(const QWidget& window) {
    QMap<QString, int> kinds;
    kinds[QLatin1String(qtClassOf(&window))]++;
    std::vector<int> items;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        kinds[QLatin1String(qtClassOf(widget))]++;
        if (const auto* list = qobject_cast<const QComboBox*>(widget)) items.push_back(list->count());
    }
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        std::printf("%s %d\n", qPrintable(it.key()), it.value());
    std::sort(items.begin(), items.end());
    std::printf("QComboBox items");
    for (int n : items) std::printf(" %d", n);
    std::printf("\n");
}

}  // namespace torvik::bench
