// SPDX-License-Identifier: MIT
// Starts one of the two builds: the main window and nothing else, or with
// the puzzle of a code given on the command line.
#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <optional>

#include "game/words/code_texts.h"
#include "game/words/command_line_texts.h"
#include "game/words/translation.h"
#include "toolkit/desktop_style.h"
#include "toolkit/display_guard.h"
#include "toolkit/session_bus.h"
#include "toolkit/state_directory.h"
#include "window/application.h"
#include "window/language.h"
#include "window/main_window.h"

#ifndef LUMIKADO_SECOND_BUILD
#error "LUMIKADO_SECOND_BUILD must be 0 or 1"
#endif

namespace {

// The name the program answers to in a terminal.
#if LUMIKADO_SECOND_BUILD
char programName[] = "lumikado2";
#else
char programName[] = "lumikado";
#endif

// A reason said once on standard error, as a command-line program does.
// Qt's reasons quote the option as typed, so every reason is made safe for
// the terminal it is written to.
QByteArray refusal(const QString &reason)
{
    return QByteArray(programName) + ": " +
           QString::fromStdString(lumikado::shownSafely(reason.toStdString())).toLocal8Bit();
}
int refused(const QString &reason)
{
    std::fprintf(stderr, "%s\n", refusal(reason).constData());
    return 2;
}

// What the command line asks for: a code to start with (or none), or an
// exit status where the program has already answered.
struct Asked {
    QString code{};
    bool daily = false;  // start on the puzzle of the day
    std::optional<int> exitStatus{};
    QByteArray noDisplay{};  // said where no window can open
};

// Qt's own refusal of an option, in the words of Qt's catalogue.
constexpr char qtsContext[] = "QCommandLineParser";
constexpr char unknownOption[] = "Unknown option '%1'.";

// Read without a display, so that --help, --version and a bad code are
// answered in a terminal too.
Asked readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform" is one option, as Qt's own are written, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const lumikado::CommandLineTexts texts = lumikado::commandLineTexts();
    const auto q = [](const std::string &text) { return QString::fromStdString(text); };
    parser.setApplicationDescription(q(texts.description));
    // Qt's own would offer --help-all, which lists options the program
    // never passes on to Qt.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, q(texts.helpOption));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, q(texts.versionOption));
    const QCommandLineOption daily(QStringLiteral("daily"), q(texts.dailyOption));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(daily);
    parser.addPositionalArgument(QStringLiteral("CODE"), q(texts.codeArgument), QStringLiteral("[CODE]"));
    // Qt names an option by what stands between its dashes and "=", which
    // for "--=x" is nothing: the refusal names the argument as typed.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString name = argument.section('=', 0, 0);
        if (argument.size() > 1 && argument.startsWith('-') && name.count('-') == name.size())
            return {.exitStatus = refused(QCoreApplication::translate(qtsContext, unknownOption).arg(argument))};
    }
    if (!parser.parse(arguments))
        return {.exitStatus = refused(parser.errorText())};
    if (parser.isSet(help)) {
        std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
        return {.exitStatus = 0};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", programName,
                    QCoreApplication::applicationVersion().toLocal8Bit().constData());
        return {.exitStatus = 0};
    }
    // A code read aloud may come in several words.
    const QString code = parser.positionalArguments().join(QLatin1Char(' '));
    if (parser.isSet(daily) && !code.isEmpty())
        return {.exitStatus = refused(q(texts.dailyWithCode))};
    if (!code.isEmpty())
        if (const lumikado::CodeVerdict verdict = lumikado::codeVerdict(code.toStdString(), 1); !verdict.face)
            return {.exitStatus = refused(QString::fromStdString(verdict.sentence))};
    return {.code = code, .daily = parser.isSet(daily), .exitStatus = std::nullopt, .noDisplay = refusal(q(texts.noDisplay))};
}

}  // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt would act on options such as -stylesheet or -platformpluginpath,
    // so it sees the program name only; the program reads its own.
    static char qtName[] = "lumikado";
    static char *qtArgv[] = {qtName, nullptr};
    static int qtArgc = 1;
    static char *readingArgv[] = {programName, nullptr};
    static int readingArgc = 1;
    lumikado::presentToDesktop();
    Asked asked;
    {
        QCoreApplication reading(readingArgc, readingArgv);
        lumikado::speak(lumikado::desktopLanguage());
        asked = readCommandLine(arguments);
    }
    if (asked.exitStatus)
        return *asked.exitStatus;

    lumikado::toolkit::keepToTheDesktopsBus();
    std::optional<lumikado::DisplayGuard> guard(std::in_place, asked.noDisplay);
    QApplication app(qtArgc, qtArgv);
    guard.reset();
    lumikado::speak(lumikado::desktopLanguage());
    // Asked first: its answers come while the window is made.
    lumikado::toolkit::DesktopStyle desktop(QDBusConnection::sessionBus());
    // Both builds play the one game: they keep one run between them.
    lumikado::MainWindow window(
        LUMIKADO_SECOND_BUILD ? lumikado::secondBuild : lumikado::firstBuild, {},
        std::make_unique<lumikado::Keeper>(lumikado::toolkit::StateDirectory::pathFor(QStringLiteral("lumikado"))));
    desktop.awaitAnswers(200);
    window.followDesktop(desktop);
    window.show();
    window.tellHowItStarted(!asked.code.isEmpty() || asked.daily);
    if (!asked.code.isEmpty())
        window.openCode(asked.code);
    if (asked.daily)
        window.openPuzzleOfTheDay();
    lumikado::setIconOnceShown(app);
    return QApplication::exec();
}
