#pragma once

#include <QFrame>

#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

// The lucky-number window: a child of the main window without a title bar,
// always opened 100 twips from the top and left of the main window's client
// area. OK stores LuckyNumber and switches the program to Lucky Number mode
// (the check mark of mnuConfigNumber); Cancel switches it back to Random
// Numbers and keeps LuckyNumber. Both unload the window. The window draws
// its own dialog border, since it has no title bar.
class frmLucky : public QFrame
{
    Q_OBJECT
public:
    explicit frmLucky(QWidget *parent = nullptr);
    ~frmLucky() override;

    // The texts of the window's message boxes (title "Try It Again").
    static const QString EmptyBoxMessage;   // "You must enter a number or click Cancel"
    static const QString OutOfRangeMessage; // "The number has to be between 1 and 999999"
    static const QString MessageTitle;

    // Controls, named as the program names them (also their objectName).
    QGroupBox *Frame3D1() const { return m_Frame3D1; }
    QLineEdit *txtLucky() const { return m_txtLucky; }
    const std::array<QPushButton *, 10> &cmdLuckyNum() const { return m_cmdLuckyNum; } // digit i is cmdLuckyNum()[i], objectName "cmdLuckyNum<i>"
    QPushButton *cmdLuckyDelete() const { return m_cmdLuckyDelete; }
    QPushButton *cmdLuckyCancel() const { return m_cmdLuckyCancel; }
    QPushButton *cmdLuckyOK() const { return m_cmdLuckyOK; }

private:
    QGroupBox *m_Frame3D1 = nullptr;
    QLineEdit *m_txtLucky = nullptr;
    std::array<QPushButton *, 10> m_cmdLuckyNum{};
    QPushButton *m_cmdLuckyDelete = nullptr;
    QPushButton *m_cmdLuckyCancel = nullptr;
    QPushButton *m_cmdLuckyOK = nullptr;

    void cmdLuckyNum_Click(int digit);
    void cmdLuckyDelete_Click();
    void cmdLuckyOK_Click();
    void cmdLuckyCancel_Click();
    void focusChanged(QWidget *old, QWidget *now);
};
