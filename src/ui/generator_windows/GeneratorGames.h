#pragma once

#include "state/Games.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The six fixed-game generator windows (frmPick3 ... frmKeno) are one window
// class driven by this table: the names of every window and control, the texts
// that differ between the games, and the places and sizes in twips.

struct GeneratorGameSpec {
    Game game;

    // Windows that belong to the game (names from platform/WindowNames.h).
    QString windowName;          // "frmPick3"
    const char *designCaption;   // "Pick 3 Number Generator"; "" for Pick 5 / Pick 6 (set on activation)
    QString selectionsName;      // "frmPick3Multiple"
    const char *selectionsBox;   // its text box, "rtxtPick3Multiple"
    QSize selectionsSize;        // its inner size, twips
    // Its caption for a batch of `count` (Keno: of `spots` spots each).
    QString (*selectionsCaption)(int count, int spots);
    QString constantsName;       // "frmPick3Constant"
    QString oddsName;            // "frmPick3odds"
    QString trackerName;         // "frmPick3Analyzer"; empty for Keno
    QString menuTarget;          // "frmOpeningChoices", "frmPick5Menu", "frmPick6Menu"

    // Controls.
    const char *displayBase;     // "PanelDisplayPick3": panels are displayBase + index
    int displayFirst;            // first index (0; Keno 1)
    int displayCount;            // 3, 4, 5, 6, 6 (PowerBall with its ball), 10 (Keno)
    const char *basedName;       // "pnlPick3Based"
    const char *constantsOnName; // "pnlPick3ConstantsOn"
    const char *numbersName;     // "cmd3dpick3Numbers"
    const char *multipleName;    // "chkPick3Multiple"
    const char *countBarName;    // "hsbPick3Multiple"
    const char *barPanelName;    // "pnlScroll"
    const char *countPanelName;  // "panel3dPickMultiple"
    const char *multipleFrameName; // "Frame3D3"
    const char *navFrameName;    // "Frame3D2"
    const char *oddsButtonName;  // "cmdPick3ShowOdds"
    const char *statButtonName;  // "cmdPick3Analyzer"; nullptr for Keno
    const char *menuButtonName;  // "Command3D1"
    const char *menuCaption;     // "Main Menu" / "Sub Menu"
    const char *menuHint;        // "Closes the Pick 3 window and brings up the game menu"
    const char *constantsButtonName; // "cmdPick3Constants"

    // Texts of the game's constants (for Pick 5 / Pick 6 the variant's name
    // comes first: gameText()).
    const char *stillOnText;     // " Pick 3 Constants are still on": the constants-on panel at load
    const char *onText;          // "Pick 3 Constants are on": the panel after the dialog's OK
    const char *constantsTitle;  // "Pick 3 Constants": what a screen reader calls the dialog

    // Layout, twips. Rectangles are left, top, width, height within the
    // window's client area or their frame / panel.
    int width, height;
    QRect constantsOn;
    std::vector<int> displayX;
    int displayY;
    QRect based;
    QRect constantsButton;
    QRect numbersButton;
    QRect multipleFrame;
    QRect multipleCheck;
    QRect countPanel;
    QRect barPanel;
    QRect countBar;
    QRect navFrame;
    QRect oddsButton;
    QRect statButton;            // empty for Keno
    QRect menuButton;
};

const GeneratorGameSpec &generatorGameSpec(Game game);
const std::vector<Game> &allGeneratorGames();

// Keno's extra controls.
inline constexpr const char *KenoOrderBase = "pnlNumberOrder";   // + 1..10
inline constexpr const char *KenoSpotsFrame = "Frame3D4";
inline constexpr const char *KenoSpotsPanel = "PnlKenoQuanity";
inline constexpr const char *KenoSpotsBar = "hsbKenoQuanity";
inline constexpr const char *KenoSpotsBarPanel = "Panel3D1";
// PowerBall's label over the sixth panel.
inline constexpr const char *PowerBallLabel = "Panel3D1";

// Design captions and hints shared by the six windows.
namespace GeneratorTexts {
inline constexpr const char *SingleSelection = "Single Selection";
inline constexpr const char *MultipleSelections = "Multiple Selections";
inline constexpr const char *CheckCaption = "Multiple Selections";
inline constexpr const char *NumbersSingleHint = "Brings up one combination at a time in the display area";
inline constexpr const char *NumbersMultipleHint = "Display multiple selections with each click";
inline constexpr const char *CheckOffHint = "This will set up the game for multiple selections";
inline constexpr const char *CheckOnHint = "Click to turn off multiple selections";
inline constexpr const char *MultipleFrameHint = "Choose from 2 to 25 combinations to be displayed at a time";
inline constexpr const char *ConstantsHint = "Click here to mix your own numbers with random ones or to cancel them";
inline constexpr const char *OddsHint = "Display the odds for this game";
inline constexpr const char *StatHint = "This takes you to the Statistic-Tracker portion of the program";
inline constexpr const char *SpotsFrameHint = "Select the number of spots you want to play";
} // namespace GeneratorTexts

// "Odds for 1 Spot", "Odds for 4 Spots".
QString KenoOddsCaption(int spots);

// A text of the game's row as shown: for Pick 5 and Pick 6 the current
// variant's name first ("5/26" and " Constants are on"); empty while no
// variant is chosen.
QString gameText(Game game, const char *text);
