// SPDX-License-Identifier: MIT
// Every catalogue is complete: lupdate, run over the sources into a copy of
// it, finds no text without a finished translation and none the sources no
// longer have; and every translation fills in what its source text does.
#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <set>

namespace {

struct Entry {
    QString context;
    QString source;
    QString comment;           // for the translator
    QString type;              // "", "unfinished", "vanished", "obsolete"
    QStringList translations;  // one per plural form
};

QList<Entry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QString context;
    QXmlStreamReader xml(&file);
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = {context, {}, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("extracomment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            QString text;
            bool forms = false;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                    forms = true;
                    entry.translations << xml.readElementText(QXmlStreamReader::IncludeChildElements);
                } else if (xml.isCharacters()) {
                    text += xml.text();
                }
            }
            if (!forms)
                entry.translations << text;
            entries << entry;
        }
    }
    return entries;
}

// The markers a text fills in: "%1", "%2", …
std::set<QString> markers(const QString &text)
{
    static const QRegularExpression marker("%[1-9]");
    std::set<QString> found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

}  // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("catalogue");
        for (const QString &ts : QString(LUMIKADO_TS_FILES).split('|'))
            QTest::newRow(qPrintable(QFileInfo(ts).fileName())) << ts;
    }
    void everyTextIsTranslated()
    {
        QFETCH(QString, catalogue);
        QTemporaryDir dir;
        const QString copy = dir.filePath(QFileInfo(catalogue).fileName());
        QVERIFY(QFile::copy(catalogue, copy));
        QProcess lupdate;
        lupdate.setWorkingDirectory(LUMIKADO_SOURCE_DIR);
        lupdate.start(LUMIKADO_LUPDATE, QString(LUMIKADO_LUPDATE_ARGUMENTS).split('|') << "-ts" << copy);
        QVERIFY(lupdate.waitForFinished(60000));
        QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        const QString errors = QString::fromUtf8(lupdate.readAllStandardError());
        // lupdate warns where it cannot tell a text's context.
        QVERIFY2(!errors.contains("Qualifying") && !errors.contains("Cannot invoke"),
                 qPrintable(errors));

        const QList<Entry> entries = readCatalogue(copy);
        QVERIFY(entries.size() > 90);
        QStringList faults;
        for (const Entry &e : entries) {
            const QString where = e.context + " \"" + e.source + "\"";
            if (!e.type.isEmpty()) {
                faults << where + ": " + e.type;
                continue;
            }
            for (const QString &t : e.translations) {
                if (t.isEmpty())
                    faults << where + ": an empty translation";
                // Another language may leave out what it does not say; it may
                // use only the markers the source or the comment offers.
                const std::set<QString> offered = markers(e.source + e.comment);
                for (const QString &m : markers(t))
                    if (!offered.count(m))
                        faults << where + ": " + m + " is offered by neither source nor comment";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // What an English voice reads and a native writes: the board's
    // full-width glyphs only where they are shown, one word for each thing,
    // no Japanese conventions.
    void theEnglishSaysEachThingOneWay()
    {
        const QList<Entry> entries = readCatalogue(LUMIKADO_SOURCE_DIR "/translations/lumikado_en.ts");
        QVERIFY(entries.size() > 90);
        static const QRegularExpression retired(
            "\\[OK\\]|\\bpersons\\b|\\bletters?\\b|finish mark|check mark|Already taken|"
            "places are wrong|^&?Back$|[\\x{FF21}-\\x{FF3A}\\x{FF0F}\\x{FF3C}]|"
            // A code is entered, not opened; a mirror is removed; the
            // puzzle has solutions, the player answers.
            "Open Puzzle Code|Show the Solution|at a glance|\\blicence\\b|\\bpurple\\b|"
            "\\btakes? (a mirror )?away|taken away|has (exactly )?(one|%n|%1) answers?\\b",
            QRegularExpression::CaseInsensitiveOption);
        QStringList faults;
        for (const Entry &e : entries)
            for (const QString &t : e.translations)
                if (const QRegularExpressionMatch m = retired.match(t); m.hasMatch())
                    faults << e.context + " \"" + e.source + "\": " + m.captured();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TestCatalogues)
#include "test_catalogues.moc"
