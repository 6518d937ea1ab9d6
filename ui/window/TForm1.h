// SPDX-FileCopyrightText: 2026 The Card Shuffle developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The program's one window. A map of the pieces, by folder (each folder a library that
// sees only the folders it links):
//
// window/ (this folder): what only this window uses
//   TForm1                   the window: its controls (built by LoadFormDescription, in
//                            FormDescription.cpp), its five handlers and the window's side
//                            of ExperimentView, through which a run reads the fields and
//                            shows its progress, down to the significance figure.
//   AccessibleNames.cpp      what a screen reader calls the controls.
//   CreditLineAddress        where the credit line leads: the page shipped with the program.
//   CreditLinePage           a click on it: the desktop opens the address, or else
//                            AboutPageWindow, the program's own window on the page.
//   DecimalSeparator         the separator a run writes into its numbers.
//   ExplanatoryText          the 19 lines of the explanatory text.
//   ProgramIcon              the window's icon, from the built-in bitmaps.
//   SignificanceFigure       the variance text's tooltip and accessible description, the
//                            core's significance figure of the latest pass.
//   WindowFonts              the window's font and the credit line's font.
//   ResultsExport            the chart menu's copy and save actions, and ShownResults.cpp
//                            the run they export, as the window shows it; ExportTarget
//                            the file's name and kind; the same for the matrix window.
//   ExactLines               the chart's dashed lines of the exact expected averages, shown
//                            by the chart menu's Show Exact Expectation.
//   MatrixWindowLink.cpp     the chart menu's Position × Card… item and its shortcut,
//                            which open the matrix window on the run's tally.
// widgets/: small widgets
//   TMemo                    the explanatory text box; pastes and drops take only text.
//   TMemoAccessible          what a screen reader reads of it; its pastes go in as the
//                            box's own do.
//   TStaticText              the clickable credit line.
//   NumberLabel              the pass count, laid out once per pass (NumberTextLayout),
//                            mostly without shaping.
//   FixedLineHeightDelegate  the results list's 13-pixel lines.
// spinedit/: TSpinEdit, the two numeric fields, and their text conversion.
// chart/: TChart, the results chart (its own map is at the top of TChart.h); its
//   LiveToolTip also follows a run for the variance text.
// matrix/: MatrixWindow, the position × card heat maps (its map is at the top of
//   MatrixWindow.h); it knows the core's tables, not this window.
// clipboard/: reading pasted and dropped text without holding up the window.
// The run itself, and every number it shows, is the core's (experiment/).

#include "ExperimentRun.h"
#include "ExperimentView.h"
#include "NumberLabel.h"
#include "RunResults.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

class CreditLinePage;
class ExactLines;
class MatrixWindow;
class QAction;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QResizeEvent;
class QShowEvent;
class ResultsExport;
class SignificanceFigure;
class TChart;
class TMemo;
class TLineSeries;
class TSpinEdit;
class TStaticText;

class TForm1 : public QWidget, public ExperimentView {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // The controls, in the order the window declares them; the window owns them all.
    QPushButton* StartBtn = nullptr;
    TChart* Chart1 = nullptr;
    TSpinEdit* SpinEdit1 = nullptr;
    QPushButton* StopBtn = nullptr;
    NumberLabel* Countlbl = nullptr;
    TLineSeries* Series2 = nullptr;
    TLineSeries* Series1 = nullptr;
    QLabel* VarLbl = nullptr;
    QLabel* Label1 = nullptr;
    TSpinEdit* SpinEdit2 = nullptr;
    QLabel* Label2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QCheckBox* ShowVarBox = nullptr;
    QLabel* MeanLbl = nullptr;
    TMemo* Memo1 = nullptr;
    QCheckBox* ShowDetailbox = nullptr;
    QCheckBox* ResetBox = nullptr;
    TStaticText* StaticText1 = nullptr;

    // The stop flag: 0 lets a run go on, 1 asks it to stop before its next pass.
    std::int32_t Tag = 0;

    // True from a Start click until its run has returned.
    bool isRunning() const { return running_; }

    // The run as the window shows it now: the chart's lines, the latest pass's figures,
    // and what repeats it (ShownResults.cpp).
    RunResults ShownResults() const;
    // The chart menu's copy and save actions.
    ResultsExport& Exports() { return *exports_; }

    // The chart menu's Position × Card… item (Ctrl+M anywhere in the window).
    QAction* MatrixAction() const { return matrixAction_; }
    // Opens the position × card window, or raises it; it is made at the first call and
    // kept, with its place and size, while the program runs (MatrixWindowLink.cpp).
    void OpenMatrixWindow();
    // The window once opened; none before.
    MatrixWindow* Matrix() const { return matrix_; }
    // The chart's exact lines, shown by the chart menu's Show Exact Expectation.
    const ExactLines& ExactExpectation() const { return *exactLines_; }
    // Where a click on the credit line goes, and the page window it may open.
    CreditLinePage& CreditLine() { return *creditLine_; }

public Q_SLOTS:
    void FormCreate();
    void StartBtnClick();
    void StopBtnClick();
    void FormCloseQuery(bool& CanClose);
    void StaticText1Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Before any control exists: an active bridge asks for a control's interface as soon
    // as the control changes, and keeps the first one it gets.
    static void InstallAccessibleInterfaces();
    void LoadFormDescription();
    void NameControlsForScreenReaders();
    void placeCreditLine();
    void ConnectExports();
    void AddMatrixMenuItem();

    // ExperimentView: what a run asks of the window.
    std::int32_t deckSize() override;
    void setChartMaximum(double maximum) override;
    void clearStopFlag() override;
    void showStopButton() override;
    void clearResults() override;
    std::int32_t stopFlag() override;
    std::int32_t shuffleTarget() override;
    bool resetOption() override;
    void clearLine(ChartLine line) override;
    void appendPoint(ChartLine line, double y) override;
    bool detailOption() override;
    void appendResult(const std::string& text) override;
    bool varianceOption() override;
    void setMeanText(const std::string& text) override;
    void setCountText(const std::string& text) override;
    void setVarianceText(const std::string& text) override;
    void setPassFigures(const PassFigures& figures) override;
    void processEvents() override;
    void hideStopButton() override;

    // NewDeck, OldDeck, NewSums, OldSums: empty until the first Start.
    ExperimentArrays arrays_;
    // The variance text's tooltip and accessible description.
    std::unique_ptr<SignificanceFigure> significance_;
    bool running_ = false;
    bool centred_ = false;
    // The shuffles asked and the reset option as the latest run started with them.
    std::int32_t shufflesAsked_ = 0;
    bool resetAtStart_ = true;
    // Owned by the window, as its child.
    ResultsExport* exports_ = nullptr;
    QAction* matrixAction_ = nullptr;
    // Owned by the window, as its child; made when first asked for.
    MatrixWindow* matrix_ = nullptr;
    std::unique_ptr<ExactLines> exactLines_;
    std::unique_ptr<CreditLinePage> creditLine_;
};

// The program's one window, set by the program entry.
extern TForm1* Form1;
