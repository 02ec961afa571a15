// SPDX-License-Identifier: MIT
// The screenshots script makes the README's and the metainfo's images from
// the program: the window alone at its own size, in each language, with the
// puzzle on it. The images in docs/ are the ones it makes.
#include <QtTest>

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <QProcess>
#include <QTemporaryDir>

// The size the metainfo gives each image, by its file's name.
QHash<QString, QSize> metainfoSizes()
{
    QFile file(METAINFO);
    file.open(QIODevice::ReadOnly);
    QHash<QString, QSize> sizes;
    for (QXmlStreamReader xml(&file); !xml.atEnd();)
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("image")) {
            const QSize size(xml.attributes().value("width").toInt(), xml.attributes().value("height").toInt());
            sizes.insert(xml.readElementText().section('/', -1), size);
        }
    return sizes;
}

class TestScreenshots : public QObject {
    Q_OBJECT

private slots:
    void theScriptShootsTheWindowInEachLanguage()
    {
        QTemporaryDir out;
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {SCREENSHOTS_SCRIPT, LUMIKADO_BINARY, GRAB_WINDOW, out.path()});
        QVERIFY(script.waitForFinished(50000));
        QVERIFY2(script.exitCode() == 0, script.readAll().constData());

        QList<QImage> shots;
        for (const QString name : {"puzzle-in-progress-en.png", "puzzle-in-progress.png"}) {
            const QImage shot(out.filePath(name));
            QVERIFY2(!shot.isNull(), qPrintable(name));
            // As large as the window the README shows, and as the one in docs/.
            const QImage kept(LUMIKADO_DOCS "/" + name);
            QVERIFY2(!kept.isNull(), qPrintable(name));
            QCOMPARE(shot.size(), kept.size());
            QCOMPARE(metainfoSizes().value(name), shot.size());
            QVERIFY(shot.width() > 400 && shot.height() > 400);
            // The window's green round the board, and the board's cyan squares.
            int green = 0, cyan = 0;
            for (int y = 0; y < shot.height(); y += 4)
                for (int x = 0; x < shot.width(); x += 4) {
                    const QRgb c = shot.pixel(x, y);
                    green += c == qRgb(0, 128, 0);
                    cyan += c == qRgb(0, 255, 255);
                }
            QVERIFY2(green > 1000 && cyan > 1000, qPrintable(QString("%1: %2 green, %3 cyan").arg(name).arg(green).arg(cyan)));
            shots << shot;
        }
        // The languages differ in the menus and the status line, not in the board.
        QVERIFY(shots[0] != shots[1]);
        // The looks: the same window, its ground in each look's colour.
        const std::vector<std::pair<QString, QRgb>> looks = {{"puzzle-dark-en.png", qRgb(0, 56, 0)},
                                                             {"puzzle-high-contrast-en.png", qRgb(118, 118, 118)}};
        for (const auto &[name, ground] : looks) {
            const QImage shot(out.filePath(name));
            QVERIFY2(!shot.isNull(), qPrintable(name));
            QCOMPARE(shot.size(), shots[0].size());
            QCOMPARE(QImage(LUMIKADO_DOCS "/" + name).size(), shot.size());
            QCOMPARE(metainfoSizes().value(name), shot.size());
            int grounds = 0;
            for (int y = 0; y < shot.height(); y += 4)
                for (int x = 0; x < shot.width(); x += 4)
                    grounds += shot.pixel(x, y) == ground;
            QVERIFY2(grounds > 1000, qPrintable(QString("%1: %2").arg(name).arg(grounds)));
        }
    }
};

QTEST_APPLESS_MAIN(TestScreenshots)
#include "test_screenshots.moc"
