// SPDX-License-Identifier: MIT
// Installs the build into a scratch prefix, as a package would, and checks
// that a desktop finds what it needs there and that the validators accept it.
#include <QtTest>

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QProcess>
#include <QTemporaryDir>

#include "game/rules/commands.h"
#include "support/desktop_entry.h"

namespace {

struct Run {
    int exitCode;
    QString output;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    if (!p.waitForFinished(60000))
        return {-1, program + " did not finish"};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAll())};
}

// The page as man shows it in `locale`, and what man and troff said of it.
struct Rendered {
    int exitCode;
    QString text;
    QString warnings;
};
Rendered renderManual(const QString &manDir, const QString &page, const QString &locale)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", locale);
    env.insert("MANWIDTH", "80");
    env.remove("LANGUAGE");
    p.setProcessEnvironment(env);
    // man resolves lumikado2's .so from the top of the manual's tree.
    p.setWorkingDirectory(manDir);
    p.start("man", {"--warnings", "-l", page});
    if (!p.waitForFinished(60000))
        return {-1, {}, "man did not finish"};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

const QString appId = QStringLiteral(LUMIKADO_APP_ID);
using lumikado::testing::desktopKeys;

}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        const Run install =
            run(CMAKE_COMMAND, {"--install", BUILD_DIR, "--prefix", m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void filesLandWhereADesktopLooks_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("executable");
        QTest::newRow("program") << "games/lumikado" << true;
        QTest::newRow("second build") << "games/lumikado2" << true;
        QTest::newRow("licence") << "share/doc/lumikado/copyright" << false;
        QTest::newRow("changelog") << "share/doc/lumikado/changelog.gz" << false;
        QTest::newRow("manual page") << "share/man/man6/lumikado.6.gz" << false;
        QTest::newRow("second manual page") << "share/man/man6/lumikado2.6.gz" << false;
        QTest::newRow("desktop entry") << "share/applications/" + appId + ".desktop" << false;
        QTest::newRow("icon") << "share/icons/hicolor/scalable/apps/" + appId + ".svg" << false;
        QTest::newRow("metainfo") << "share/metainfo/" + appId + ".metainfo.xml" << false;
    }
    void filesLandWhereADesktopLooks()
    {
        QFETCH(QString, path);
        QFETCH(bool, executable);
        const QFileInfo file(m_prefix.filePath(path));
        QVERIFY2(file.isFile(), qPrintable(path));
        QVERIFY(file.size() > 0);
        QCOMPARE(file.isExecutable(), executable);
    }

    void desktopEntryLaunchesTheProgram()
    {
        const auto entry =
            desktopKeys(m_prefix.filePath("share/applications/" + appId + ".desktop"));
        QCOMPARE(entry.value("Name"), QStringLiteral("Lumikado"));
        QCOMPARE(entry.value("Name[ja]"), QStringLiteral("ルミカド"));
        // Keywords split by language.
        QCOMPARE(entry.value("Keywords"), QStringLiteral("puzzle;mirror;logic;deduction;"));
        QCOMPARE(entry.value("Keywords[ja]"), QStringLiteral("パズル;鏡;論理;推理;"));
        QVERIFY(!entry.value("Comment").isEmpty());
        QVERIFY(!entry.value("Comment[ja]").isEmpty());
        QVERIFY(QFileInfo(m_prefix.filePath("games/" + entry.value("Exec"))).isExecutable());
        QCOMPARE(entry.value("Icon"), appId);
        // The class the program's windows carry, so that a dock ties them to this entry.
        QCOMPARE(entry.value("StartupWMClass"), QStringLiteral(LUMIKADO_APP_NAME));
        QCOMPARE(entry.value("Categories"), QStringLiteral("Game;LogicGame;"));
        // The desktop's menu of the entry opens the puzzle of the day.
        QCOMPARE(entry.value("Actions"), QStringLiteral("daily;"));
        const auto daily = desktopKeys(m_prefix.filePath("share/applications/" + appId + ".desktop"),
                                       "Desktop Action daily");
        QCOMPARE(daily.value("Exec"), entry.value("Exec") + " --daily");
        QCOMPARE(daily.value("Name"), QStringLiteral("Puzzle of the Day"));
        QCOMPARE(daily.value("Name[ja]"), QStringLiteral("今日の問題"));
    }

    void validatorsAcceptTheInstalledFiles()
    {
        const Run desktop = run("desktop-file-validate",
                                {m_prefix.filePath("share/applications/" + appId + ".desktop")});
        QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(),
                 qPrintable(desktop.output));
        const Run metainfo = run("appstreamcli", {"validate", "--no-net",
                                                  m_prefix.filePath("share/metainfo/" + appId +
                                                                    ".metainfo.xml")});
        QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
    }

    // groff on Debian drops what its fonts lack (Japanese, an ellipsis) and
    // warns of it; under POSIX it shows ASCII alone. The installed pages are
    // read whole in each, and tell every key of the one table.
    void manualPagesReadWholeInEveryLocale_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("locale");
        for (const char *page : {"lumikado.6.gz", "lumikado2.6.gz"})
            for (const char *locale : {"C.UTF-8", "POSIX", "ja_JP.UTF-8"})
                QTest::addRow("%s %s", page, locale) << QString(page) << QString(locale);
    }
    void manualPagesReadWholeInEveryLocale()
    {
        QFETCH(QString, page);
        QFETCH(QString, locale);
        const Rendered r = renderManual(m_prefix.filePath("share/man"), "man6/" + page, locale);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.warnings, QString());
        QVERIFY2(r.text.contains(QLatin1String("five people hidden in a land of mirrors")),
                 qPrintable(r.text.left(400)));
        for (const lumikado::CommandRow &row : lumikado::commands) {
            if (!row.group)
                continue;
            const QString named = QString::fromUtf8(row.named.data(), qsizetype(row.named.size()));
            QVERIFY2(r.text.contains(named), qPrintable(named));
        }
        QVERIFY(r.text.contains(QLatin1String("LK1-20344-KS4CM-02BE3-71Y7W-5MBZ6-8CG")));
    }

    // The desktop entry the metainfo names is the one installed beside it.
    void metainfoLaunchesTheInstalledEntry()
    {
        const QString launchable =
            launchableOf(m_prefix.filePath("share/metainfo/" + appId + ".metainfo.xml"));
        QVERIFY(!launchable.isEmpty());
        QVERIFY2(QFileInfo(m_prefix.filePath("share/applications/" + launchable)).isFile(),
                 qPrintable(launchable));
    }

    // The package as `make package` builds it from this tree: without a
    // Japanese face the persons and mirrors would show as boxes, and a
    // software centre finds the game by the desktop entry its metainfo names.
    void packageNeedsAGothicFaceAndHoldsItsEntry()
    {
        QTemporaryDir out;
        const Run cpack = run(CPACK_COMMAND, {"--config", QString(BUILD_DIR) + "/CPackConfig.cmake",
                                              "-G", "DEB", "-B", out.path()});
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QStringList debs = QDir(out.path()).entryList({"*.deb"});
        QCOMPARE(debs.size(), 1);
        const QString deb = out.filePath(debs.first());

        const Run depends = run("dpkg-deb", {"--field", deb, "Depends"});
        QCOMPARE(depends.exitCode, 0);
        const QStringList needs = depends.output.trimmed().split(QStringLiteral(", "));
        QVERIFY2(needs.contains(QStringLiteral("fonts-ipafont-gothic | fonts-noto-cjk")),
                 qPrintable(depends.output));

        const Run unpack = run("dpkg-deb", {"--extract", deb, out.filePath("root")});
        QCOMPARE(unpack.exitCode, 0);
        const QString launchable =
            launchableOf(out.filePath("root/usr/share/metainfo/" + appId + ".metainfo.xml"));
        QVERIFY(!launchable.isEmpty());
        QVERIFY2(QFileInfo(out.filePath("root/usr/share/applications/" + launchable)).isFile(),
                 qPrintable(launchable));
    }

private:
    // The desktop id in a metainfo file's <launchable>.
    static QString launchableOf(const QString &metainfo)
    {
        QFile file(metainfo);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QXmlStreamReader xml(&file);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("launchable") &&
                xml.attributes().value("type") == QLatin1String("desktop-id"))
                return xml.readElementText().trimmed();
        return {};
    }

    QTemporaryDir m_prefix;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
