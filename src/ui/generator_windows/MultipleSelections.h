#pragma once

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QWidget;

// Names and places (twips) of a generator window's multiple-selections block.
struct MultipleSelectionsLayout {
    QString frameName;      // "Frame3D3"
    QString checkName;      // "chkPick3Multiple"
    QString countPanelName; // "panel3dPickMultiple": shows the count
    QString barPanelName;   // "pnlScroll": holds the bar
    QString barName;        // "hsbPick3Multiple"
    QRect frame;            // in the window
    QRect check, countPanel, barPanel; // in the frame
    QRect bar;              // in the bar panel
    // Our stand-in font and check mark are wider than the originals: let a
    // caption that would be cut off take the room it needs.
    bool fitCaption = false;
};

// The multiple-selections block that the fixed games' generator windows and
// the Custom window share: a frame holding the check box "Multiple
// Selections", the count panel ("2") and the count bar (2 to 25) in its own
// panel, with their hints.
//
// A change of the check box, by a click or by code, runs its handling once
// (toggled): ticked, the count panel, bar panel and bar show and the window's
// `changed(true)` follows; unticked, they hide and `changed(false)` follows.
// The count panel follows the bar's value, also while the thumb is dragged.
class MultipleSelections : public QObject
{
public:
    MultipleSelections(QWidget *window, const MultipleSelectionsLayout &layout,
                       std::function<void(bool on)> changed);

    bool isOn() const;
    int count() const;
    // Unticks the check box (its handling runs once); nothing when it is off.
    void turnOff();

    QGroupBox *const frame;
    QCheckBox *const check;
    QLabel *const countPanel;
    QLabel *const barPanel;
    QScrollBar *const bar;

private:
    void toggled(bool on);

    std::function<void(bool)> m_changed;
};
