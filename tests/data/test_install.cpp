// SPDX-License-Identifier: MIT
// Installs the build into a scratch prefix, as a package would, and checks
// that a desktop finds what it needs there and that the validators accept it.
#include <QtTest>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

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

private:
    QTemporaryDir m_prefix;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
