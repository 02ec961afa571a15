// SPDX-License-Identifier: MIT
// Form1, the main window: shows the game's screen and passes it every click.
#pragma once

#include <QMainWindow>

#include <memory>

#include "board_cell.h"
#include "game.h"
#include "toolkit.h"
#include "variant.h"

class QAction;

namespace lumikado {

class Form2;

class Form1 final : public QMainWindow, private MessageBoxes {
public:
    // Without a random source the window seeds a real one from the clock.
    explicit Form1(Variant variant = firstBuild, RandomSource random = {});
    ~Form1() override;

    const Game &game() const { return m_game; }

    // The controls, by the index the game uses; nullptr where none exists.
    QPushButton *kigou(int k) const { return m_kigou[k]; }
    QLabel *kix(int k) const { return m_kix[k]; }
    QLabel *kiy(int k) const { return m_kiy[k]; }
    BoardCell *bo(int index) const { return m_bo[index]; }
    QLabel *tsu(int i) const { return m_tsu[i]; }
    QLabel *ysu(int i) const { return m_ysu[i]; }
    QLabel *label1() const { return m_label1; }
    QLabel *label2() const { return m_label2; }
    QLabel *label8() const { return m_label8; }
    QWidget *client() const { return m_client; }

    QAction *m1a() const { return m_m1a; }
    QAction *m1b() const { return m_m1b; }
    QAction *m1c() const { return m_m1c; }
    QAction *m2a() const { return m_m2a; }
    QAction *m3a() const { return m_m3a; }

    // nullptr until "説明" is first chosen.
    Form2 *helpWindow() const { return m_form2.get(); }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showMessage(const Message &message) override;
    void load();
    void buildSideColumn();
    // Cell size plus a one-pixel gap; fractional, from the template cell.
    double columnPitch() const { return m_bo.box(0).width + 1; }
    double rowPitch() const { return m_bo.box(0).height + 1; }
    void buildRulers();
    void buildBoard();
    void buildMenus();
    void sizeToContent();
    void showHelp();
    // Shows the game's screen on the controls.
    void render();
    template <class Handler>
    void handle(Handler &&handler)
    {
        handler();
        render();
    }

    Variant m_variant;
    Game m_game;
    QWidget *m_client;
    QLabel *m_label1;
    QLabel *m_label2;
    QLabel *m_label8;
    toolkit::ControlArray<QPushButton> m_kigou;
    toolkit::ControlArray<QLabel> m_kix;
    toolkit::ControlArray<QLabel> m_kiy;
    toolkit::ControlArray<QLabel> m_tsu;
    toolkit::ControlArray<QLabel> m_ysu;
    toolkit::ControlArray<BoardCell> m_bo;
    QAction *m_m1a = nullptr;
    QAction *m_m1b = nullptr;
    QAction *m_m1c = nullptr;
    QAction *m_m2a = nullptr;
    QAction *m_m3a = nullptr;
    std::unique_ptr<Form2> m_form2;
};

}  // namespace lumikado
