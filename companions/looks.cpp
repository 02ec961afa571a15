// SPDX-License-Identifier: MIT
#include "companions/looks.h"

#include <QApplication>
#include <QWidget>

#include <array>
#include <optional>

#include "companions/design.h"
#include "toolkit/palette.h"

namespace lumikado {

namespace {

using Colours = std::array<QColor, partCount>;

constexpr QColor black{0, 0, 0};
constexpr QColor white{255, 255, 255};
// The dark look uses this too, for the keyboard ring, so a change here shows in both looks.
constexpr QColor hcYellow{255, 255, 0};

// Fills a table indexed by the value of Part. A part left out would hold an invalid QColor, so a
// new Part needs a line here and in highContrastColours.
Colours classicColours()
{
    Colours c;
    const auto set = [&c](Part p, QColor q) { c[static_cast<std::size_t>(p)] = q; };
    set(Part::client, qColour(Colour::green));
    set(Part::statusGround, qColour(Colour::blue));
    set(Part::statusText, qColour(Colour::brightWhite));
    set(Part::rulerGround, qColour(Colour::lightBlue));
    set(Part::rulerText, qColour(Colour::brightWhite));
    set(Part::square, qColour(Colour::lightCyan));
    set(Part::squareText, black);
    set(Part::lookout, qColour(Colour::lightMagenta));
    set(Part::lookoutText, black);
    set(Part::sideLabel, qColour(Colour::yellow));
    set(Part::sideLabelChosen, qColour(Colour::lightGreen));
    set(Part::sideLabelText, black);
    set(Part::frameOnSquare, black);
    set(Part::frameOnLookout, black);
    set(Part::lineOuter, QColor(160, 0, 0));
    set(Part::lineInner, white);
    set(Part::selectedFrame, black);
    set(Part::keyboardRing, white);
    set(Part::companionGround, qColour(help_design::background));
    set(Part::companionText, qColour(help_design::textColour));
    set(Part::lessonRead, qColour(Colour::yellow));
    // A tooltip's.
    set(Part::noteGround, QColor(0xff, 0xff, 0xe1));
    set(Part::noteText, black);
    return c;
}

// The classic hues, darkened, under light text.
Colours darkColours()
{
    // Starting from the classic table gives a part not set below its classic colour instead of an
    // invalid one. At present each part is set again.
    Colours c = classicColours();
    const auto set = [&c](Part p, QColor q) { c[static_cast<std::size_t>(p)] = q; };
    set(Part::client, QColor(0, 56, 0));
    set(Part::statusGround, QColor(0, 0, 72));
    set(Part::statusText, QColor(235, 235, 235));
    set(Part::rulerGround, QColor(0, 0, 150));
    set(Part::rulerText, QColor(235, 235, 235));
    set(Part::square, QColor(0, 78, 86));
    set(Part::squareText, QColor(240, 240, 240));
    set(Part::lookout, QColor(92, 0, 92));
    set(Part::lookoutText, QColor(240, 240, 240));
    set(Part::sideLabel, QColor(96, 88, 0));
    set(Part::sideLabelChosen, QColor(0, 120, 0));
    set(Part::sideLabelText, QColor(240, 240, 240));
    set(Part::frameOnSquare, white);
    set(Part::frameOnLookout, white);
    set(Part::lineOuter, QColor(255, 110, 110));
    set(Part::lineInner, black);
    set(Part::selectedFrame, white);
    set(Part::keyboardRing, hcYellow);
    set(Part::companionGround, QColor(20, 20, 40));
    set(Part::companionText, QColor(250, 240, 150));
    set(Part::lessonRead, QColor(110, 100, 0));
    set(Part::noteGround, QColor(52, 50, 34));
    set(Part::noteText, QColor(245, 240, 205));
    return c;
}

// Black and white, yellow where something is pointed out: each part at
// least 3 : 1 from those beside it, each text at least 7 : 1.
Colours highContrastColours()
{
    // Starts empty, with no classic colours to fall back on. The grey of the client ground is
    // about 4.6 : 1 against the black squares and 4.5 : 1 against the white lookouts, so it parts
    // both. A frame on a lookout is dark blue because yellow on white would be barely 1.1 : 1.
    Colours c;
    const auto set = [&c](Part p, QColor q) { c[static_cast<std::size_t>(p)] = q; };
    // Grey between the cells, so that black squares are told one from another.
    set(Part::client, QColor(118, 118, 118));
    set(Part::statusGround, black);
    set(Part::statusText, white);
    set(Part::rulerGround, black);
    set(Part::rulerText, hcYellow);
    set(Part::square, black);
    set(Part::squareText, white);
    set(Part::lookout, white);
    set(Part::lookoutText, black);
    set(Part::sideLabel, white);
    set(Part::sideLabelChosen, hcYellow);
    set(Part::sideLabelText, black);
    set(Part::frameOnSquare, hcYellow);
    set(Part::frameOnLookout, QColor(0, 0, 200));
    set(Part::lineOuter, hcYellow);
    set(Part::lineInner, black);
    set(Part::selectedFrame, hcYellow);
    set(Part::keyboardRing, white);
    set(Part::companionGround, black);
    set(Part::companionText, hcYellow);
    set(Part::lessonRead, QColor(0, 0, 200));
    set(Part::noteGround, black);
    set(Part::noteText, white);
    return c;
}

// A colour set without a group goes to the active, inactive and disabled groups alike. Roles not
// named here, such as Link, are not set by this palette.
QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(40, 40, 44));
    p.setColor(QPalette::WindowText, QColor(235, 235, 235));
    p.setColor(QPalette::Base, QColor(28, 28, 32));
    p.setColor(QPalette::AlternateBase, QColor(48, 48, 54));
    p.setColor(QPalette::Text, QColor(235, 235, 235));
    p.setColor(QPalette::Button, QColor(54, 54, 60));
    p.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    p.setColor(QPalette::Highlight, QColor(60, 110, 200));
    p.setColor(QPalette::HighlightedText, white);
    p.setColor(QPalette::ToolTipBase, QColor(54, 54, 60));
    p.setColor(QPalette::ToolTipText, QColor(235, 235, 235));
    // The edge shades keep their order round the button's 54: Light 80 and Midlight 64 lie above
    // it, Mid 36, Dark 20 and Shadow 0 below, so raised and sunken edges still read the right way
    // on a dark ground.
    p.setColor(QPalette::Light, QColor(80, 80, 88));
    p.setColor(QPalette::Midlight, QColor(64, 64, 70));
    p.setColor(QPalette::Mid, QColor(36, 36, 40));
    p.setColor(QPalette::Dark, QColor(20, 20, 22));
    p.setColor(QPalette::Shadow, black);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    // These must follow the calls without a group, which would otherwise overwrite the disabled
    // colours too.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(130, 130, 130));
    return p;
}

QPalette highContrastPalette()
{
    QPalette p;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button,
                                           QPalette::ToolTipBase, QPalette::Dark, QPalette::Mid, QPalette::Shadow})
        p.setColor(role, black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                           QPalette::ToolTipText, QPalette::Light, QPalette::Midlight,
                                           QPalette::PlaceholderText})
        p.setColor(role, white);
    // The one ground that is neither black nor white, so its text has to be black: white on yellow
    // could not be read.
    p.setColor(QPalette::Highlight, hcYellow);
    p.setColor(QPalette::HighlightedText, black);
    // Set after the loop above, which makes these roles white in the disabled group as well. This
    // grey is told from white and still has about 11 : 1 on black.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(190, 190, 190));
    return p;
}

// Read by colourOf and shownLook, written by showLook alone. As it starts at classic, asking for
// the classic look first changes nothing.
ShownLook current = ShownLook::classic;
std::optional<QPalette> ownPalette;  // the application's, before any other look

}  // namespace

// The tables are built once, at the first call, and stand in the order of ShownLook; a look added
// or moved there has to be matched here. For example, dark and square give all[1][5], which is
// QColor(0, 78, 86).
QColor colourOf(ShownLook look, Part part)
{
    static const std::array<Colours, 3> all = {classicColours(), darkColours(), highContrastColours()};
    return all[static_cast<std::size_t>(look)][static_cast<std::size_t>(part)];
}

QColor colourOf(Part part) { return colourOf(current, part); }

ShownLook shownLook() { return current; }

// Keeps the application's palette at the first change, then switches the look, then hands out the
// palette; each step relies on the one before.
void showLook(ShownLook look)
{
    if (look == current)
        return;
    // The first call to get this far leaves the classic look, so the palette read here is not yet
    // one of ours. Later calls keep that copy, or the dark palette could be taken for the
    // application's own.
    if (!ownPalette) {
        // Every role set, as the other looks set theirs: a palette that sets
        // none is not passed on to controls that took another one before.
        const QPalette own = QApplication::palette();
        QPalette all;
        // Group by group, so that disabled controls keep their own colours and do not take the
        // active ones.
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                all.setColor(group, role, own.color(group, role));
            }
        ownPalette = all;
    }
    // Set before any palette is handed out: setting one sends change events at once, and a widget
    // that asks colourOf while handling them must get the new look's colours.
    current = look;
    // The classic look takes the last branch, where ownPalette is sure to hold a value, as it was
    // filled above.
    const QPalette palette = look == ShownLook::dark           ? darkPalette()
                             : look == ShownLook::highContrast ? highContrastPalette()
                                                               : *ownPalette;
    // For the windows to come; those open are given it themselves, as the
    // application's palette does not reach back to controls that once took
    // one of its roles.
    QApplication::setPalette(palette);
    // The list includes hidden windows, so one opened later is right as well. Each window passes
    // the palette on to its children, except for the roles a child has set itself.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->setPalette(palette);
}

}  // namespace lumikado
