// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "windowfixture.h"

#include "mainwindow.h"
#include "paillier.h"

#include <QtTest>

// Gives each test function its own window: Qt Test calls init before it and cleanup after it. The
// record is global and outlives a window, so init resets it before building the next one.
WindowFixture::WindowFixture(Wait wait) : wait(wait) { }

WindowFixture::~WindowFixture() = default;

void WindowFixture::init()
{
    state = PaillierState();
    window = std::make_unique<MainWindow>();
    setWindow(window.get());
    window->show();
    if (wait == Wait::Active)
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    else
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void WindowFixture::cleanup()
{
    window.reset();
}
