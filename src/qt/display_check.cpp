#include "qt/display_check.h"

#include <QtGlobal>
#include <QList>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace torvik::qt {
namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};

QtMessageHandler previous = nullptr;
QList<HeldMessage>* held = nullptr;

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // What Qt said before is about the same failure: one line says it all.
        std::fputs(kNoDisplayText, stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayExitCode);
    }
    if (held) held->push_back({type, text});
    else if (previous) previous(type, context, text);
}

}  // namespace

DisplayCheck::DisplayCheck() {
    held = new QList<HeldMessage>;
    previous = qInstallMessageHandler(holdOrEnd);
}

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(previous);
    QList<HeldMessage>* messages = held;
    held = nullptr;
    const QMessageLogContext none;
    for (const HeldMessage& message : *messages) {
        if (previous) previous(message.type, none, message.text);
        else qt_message_output(message.type, none, message.text);
    }
    delete messages;
}

}  // namespace torvik::qt
