// The main window: the pupil sets k, n and the point T, sees the equation
// and whether T lies on the line, and draws lines on the graph.
#pragma once

#include <QColor>
#include <QMainWindow>

#include <cstdint>
#include <vector>

#include "ui/explorer/graph_description.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;

namespace kalvedo {

class Label;
class NumberField;
class PaintBox;
class RadioGroup;
class Shape;

class TKalvedo : public QMainWindow {
    Q_OBJECT
public:
    explicit TKalvedo(QWidget* parent = nullptr);

    // Controls
    QMenuBar* MainMenu1 = nullptr;
    QMenu* Ofunkciji1 = nullptr;
    QAction* Avtor1 = nullptr;
    QAction* tevilskespremenljivke1 = nullptr;
    QAction* Koordinatnisestem1 = nullptr;
    QAction* Ofunkcijah1 = nullptr;
    QMenu* Naloge1 = nullptr;
    QAction* Preseiedvehpremic1 = nullptr;
    QAction* Enabapremiceskozidvetoki1 = nullptr;
    QAction* Zapri1 = nullptr;
    PaintBox* PBox1 = nullptr;
    Label* LabelEnacba = nullptr;
    Label* LTocka = nullptr;
    Shape* Tocka = nullptr;
    NumberField* EditK = nullptr;
    NumberField* EditN = nullptr;
    NumberField* EditTX = nullptr;
    NumberField* EditTY = nullptr;
    RadioGroup* RGroup1 = nullptr;
    QPushButton* BNarisi = nullptr;
    QPushButton* BPocisti = nullptr;
    QPushButton* Izracuni = nullptr;

    // State: the line and the point as the fields last gave them, the last
    // line's ends in pixels above the x axis, the colour of the next line,
    // the results of the last calculation and the lines drawn.
    double K = 0;
    double N = 0;
    double TX = 0;
    double TY = 0;
    std::int32_t Y1 = 0;
    std::int32_t Y2 = 0;
    QColor Barva;
    std::int32_t ValCode = 0;
    double X0 = 0;
    double Y0 = 0;
    double C0 = 0;
    double P = 0;
    // The lines on the graph, in the order drawn.
    std::vector<DrawnLine> Premice;

    // Handlers
    void tevilskespremenljivke1Click();
    void Avtor1Click();
    void BPocistiClick();
    void EditKChange();
    void BNarisiClick();
    void RGroup1Click();
    void FormCreate();
    void Koordinatnisestem1Click();
    void Ofunkcijah1Click();
    void Zapri1Click();
    void Preseiedvehpremic1Click();
    void Enabapremiceskozidvetoki1Click();
    void EditKKeyPress(char32_t& Key);
    void IzracuniClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void ConnectHandlers();
    // Once the window is on the screen (AfterFirstFrame).
    void NameForScreenReaders();
    // The graph's description tells what it shows now; the announcing one
    // also has screen readers say it.
    void DescribeGraph();
    void AnnounceGraph();

    bool placed_ = false;
};

extern TKalvedo* Kalvedo;

} // namespace kalvedo
