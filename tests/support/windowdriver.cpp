// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "windowdriver.h"

#include "paillier.h"
#include "seededdraws.h"

#include <QtTest>
#include <QtWidgets>

// Turns a test's steps into Qt Test key and mouse events on widgets looked up by object name, so
// the window's own slots do the work. Key generation also reads the global record and reseeds the
// shared generator just before a press. A window must be set before any call.
QLineEdit *WindowDriver::entry(const char *name) const
{
    return widget<QLineEdit>(name);
}

QString WindowDriver::text(const char *label) const
{
    return widget<QLabel>(label)->text();
}

void WindowDriver::type(const char *name, const QString &keys)
{
    QTest::keyClicks(entry(name), keys);
}

void WindowDriver::paste(const char *name, const QString &text)
{
    // Replaces whatever the clipboard held, and does not restore it.
    QApplication::clipboard()->setText(text);
    QTest::keyClick(entry(name), Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::clear(const char *name)
{
    QLineEdit *edit = entry(name);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

void WindowDriver::retype(const char *name, const QString &keys)
{
    clear(name);
    type(name, keys);
}

void WindowDriver::click(const char *button)
{
    QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
}

void WindowDriver::showTab(int index)
{
    QTabBar *bar = widget<QTabWidget>("tabWidget")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

void WindowDriver::generateKey(int32_t n, std::initializer_list<int32_t> draws)
{
    showTab(0);
    if (state.g == 0)
        click("generateGPushButton");
    // The search uses up draws while it compares them, so the seed it finds is set again before
    // the press. It does not end if no seed yields the values, as with one not below n.
    seedRandom(seedFor(n, draws));
    click("generateGPushButton");
}

void WindowDriver::generateK(int32_t n, int32_t k)
{
    showTab(1);
    seedRandom(seedFor(n, { k }));
    click("generatePushButton");
}

void WindowDriver::walkGuideRoad()
{
    showTab(0);
    type("pLineEdit", "7");
    type("qLineEdit", "11");
    generateKey(77, { 2 });
    generateK(77, 3);
    type("messageMLineEdit", "5");
    // The cipher text entry is on the receiver's tab, which was left to draw k.
    showTab(0);
    type("cryptedPLineEdit", "167");
}
