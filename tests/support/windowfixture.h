// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include "windowdriver.h"

#include <QObject>

#include <memory>

class MainWindow;

// A test of the main window: each test function starts with the record
// cleared and a new window shown on the screen, driven as a student drives
// it, and ends with the window gone.
class WindowFixture : public QObject, protected WindowDriver
{
    Q_OBJECT

public:
    // Where keys must reach the window as a student's do, it waits until the
    // window is active; otherwise until it is drawn.
    enum class Wait { Exposed, Active };

    explicit WindowFixture(Wait wait = Wait::Exposed);
    ~WindowFixture() override;

protected slots:
    void init();
    void cleanup();

protected:
    std::unique_ptr<MainWindow> window;

private:
    Wait wait;
};

#endif // WINDOWFIXTURE_H
