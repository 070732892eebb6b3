// Text from outside shows as it is written, in every widget: markup that comes in
// through a link, a kept list, an import or typing is drawn as its characters. Were
// any label, list, tool tip or message box to take it for rich text, `<img
// src=/dev/zero>` would have Qt read that device as an image until memory runs out,
// and `<h1>x</h1>` would draw a heading in place of the message.

#include <QHelpEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

#include "parts_support.h"
#include "widget_agreement.h"

using namespace torvik;
using namespace torvik::guitest;

namespace {

const QString kPlants[] = {QStringLiteral("<img src=/dev/zero>"), QStringLiteral("<h1>x</h1>"),
                           QStringLiteral("&amp;")};

// A name too long for its list or its label, whose whole text is then the tool tip.
QString longName(const QString& plant) { return plant + QString(60 - plant.size(), QLatin1Char('W')); }

// What a tool tip shows the reader: Qt decides by the look of its text.
QString shownToolTip(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

// A tool tip that Qt takes for markup holds no markup but its paragraph and line breaks.
bool markupFree(const QString& tip) {
    if (!Qt::mightBeRichText(tip)) return true;
    QString rest = tip;
    for (const char* tag : {"<p>", "</p>", "<br>", "<br />"}) rest.remove(QLatin1String(tag));
    return !rest.contains(QLatin1Char('<'));
}

// Every widget of every window: a label takes no text for markup, a tool tip and a
// table cell's tool tip none either; what they show, for the literal checks.
QString everyWidgetPlain(QStringList& shown) {
    for (QWidget* widget : QApplication::allWidgets()) {
        const QString name = widget->objectName() + QStringLiteral(" (") + widget->metaObject()->className() + ')';
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(label->text()) &&
                widget->objectName() != QLatin1String("qtooltip_label"))
                return name + QStringLiteral(" takes its text for markup: ") + label->text();
            shown << label->text();
        }
        if (!markupFree(widget->toolTip()))
            return name + QStringLiteral(" has a tool tip of markup: ") + widget->toolTip();
        shown << shownToolTip(widget->toolTip());
        if (auto* list = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown << edit->text();
        if (auto* table = qobject_cast<QTableWidget*>(widget))
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c)) {
                        if (!markupFree(item->toolTip()))
                            return name + QStringLiteral(" has a cell tool tip of markup: ") + item->toolTip();
                        shown << item->text() << shownToolTip(item->toolTip());
                    }
    }
    return {};
}

#define QVERIFY_PLAIN_EVERYWHERE(shown)              \
    do {                                             \
        const QString why = everyWidgetPlain(shown); \
        QVERIFY2(why.isEmpty(), qPrintable(why));    \
    } while (false)

// Hovers over `widget` as the mouse does; the tool tip that opens, as the reader sees it.
QString hover(QWidget* widget) {
    QToolTip::hideText();
    const QPoint at = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() ? shownToolTip(QToolTip::text()) : QString();
}

// A kept list of one processor and one cooler for each plant, and a long name of each.
QByteArray plantedList() {
    QByteArray processors, coolers;
    for (const QString& plant : kPlants) {
        for (const QString& name : {plant, longName(plant)}) {
            const QByteArray json = QByteArray("\"") + name.toUtf8() + '"';
            const QByteArray comma = processors.isEmpty() ? "" : ",\n";
            processors += comma + "{\"name\":" + json + ",\"mhz\":4500,\"volt\":1.2,\"watt\":105}";
            coolers += comma + "{\"name\":" + json + ",\"cw\":0.12}";
        }
    }
    return "{\"version\":1,\n\"processors\":[\n" + processors + "],\n\"coolers\":[\n" + coolers + "]}\n";
}

// The saved lists show each plant as it is written, and a long one whole as the tool tip.
void checkSavedLists(QWidget& dialog) {
    for (const char* listName : {"CustomSaved", "CoolerSaved"}) {
        const QStringList names = savedNames(dialog, listName);
        for (const QString& plant : kPlants) {
            QVERIFY2(names.contains(plant), qPrintable(names.join(QLatin1Char('|'))));
            const int at = static_cast<int>(names.indexOf(longName(plant)));
            QVERIFY(at >= 0);
            pickSaved(dialog, listName, at);
            QCOMPARE(hover(widget<QComboBox>(dialog, listName)), longName(plant));
        }
    }
}

}  // namespace

class PlainTextTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QStandardPaths::setTestModeEnabled(true);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // A link's refusal quotes its values, and its other processor is named on the CPU page.
    void aLinksValuesShowAsWritten() {
        for (const QString& plant : kPlants) {
            MessageAnswerer messages;
            qt::MainWindow window;
            QVERIFY(openWindow(window));
            const QByteArray encoded = QUrl::toPercentEncoding(plant);
            QVERIFY(!window.openLink("#v=1&ref=" + encoded.toStdString()));
            QTRY_COMPARE(messages.shown.size(), 1);
            QVERIFY2(messages.shown[0].contains(plant), qPrintable(messages.shown[0]));
            QCOMPARE(messages.plain[0], true);

            const QString name = longName(plant);
            QVERIFY(window.openLink("#v=1&lain=" + QUrl::toPercentEncoding(name).toStdString() + ",4500,1.2,105"));
            QCOMPARE(messages.shown.size(), 1);
            auto* shownName = widget<QLabel>(window, "NamaProsesor");
            QCOMPARE(shownName->text(), name);
            QVERIFY(hover(shownName).remove(QLatin1Char('\n')).startsWith(name));  // a long line may break
            QStringList shown;
            QVERIFY_PLAIN_EVERYWHERE(shown);
            QVERIFY_AGREES(window);
        }
    }

    void aKeptListsNamesShowAsWritten() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("parts.json"));
        QVERIFY(writeAll(path, plantedList()));
        MessageAnswerer messages;
        PartsWindow window(path);
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('\n'))));
        checkSavedLists(*dialog);
        QStringList shown;
        QVERIFY_PLAIN_EVERYWHERE(shown);
        QVERIFY_AGREES(window.window);
    }

    void anImportsNamesShowAsWritten() {
        QTemporaryDir folder;
        const QString imported = folder.filePath(QStringLiteral("impor.json"));
        QVERIFY(writeAll(imported, plantedList()));
        MessageAnswerer messages;
        PartsWindow window(folder.filePath(QStringLiteral("parts.json")));
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        messages.pressChoosing(*dialog, "PartsImport", imported);
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('\n'))));
        checkSavedLists(*dialog);
        QStringList shown;
        QVERIFY_PLAIN_EVERYWHERE(shown);
    }

    // Typed, kept and used: the name in the list and on the CPU page.
    void aTypedNameShowsAsWritten() {
        QTemporaryDir folder;
        MessageAnswerer messages;
        PartsWindow window(folder.filePath(QStringLiteral("parts.json")));
        qt::WindowDialog* dialog = window.openDialog();
        QVERIFY(dialog);
        for (const QString& plant : kPlants) keepProcessor(*dialog, longName(plant), QStringLiteral("4500"));
        QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.shown.join(QLatin1Char('\n'))));
        const QStringList names = savedNames(*dialog, "CustomSaved");
        for (const QString& plant : kPlants) QVERIFY(names.contains(longName(plant)));
        press(*dialog, "CustomOK");
        const QString last = longName(kPlants[std::size(kPlants) - 1]);
        QTRY_COMPARE(widget<QLabel>(window.window, "NamaProsesor")->text(), last);
        QVERIFY(hover(widget<QLabel>(window.window, "NamaProsesor")).remove(QLatin1Char('\n')).startsWith(last));
        QStringList shown;
        QVERIFY_PLAIN_EVERYWHERE(shown);
        QVERIFY(shown.contains(last));
        QVERIFY_AGREES(window.window);
    }

    // Every title is set as written: "[*]" in one would be taken for the mark of unsaved changes.
    void aTitleShowsAsWritten() {
        QWidget window;
        qt::setPlainWindowTitle(&window, QStringLiteral("a [*] b"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("a [*] b"));
    }
};

QTEST_MAIN(PlainTextTest)
#include "plain_text_test.moc"
