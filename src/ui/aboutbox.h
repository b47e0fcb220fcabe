// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef ABOUTBOX_H
#define ABOUTBOX_H

class QWidget;

// «О программе»: the name, version and licence, the licences of the fonts
// carried inside the program, whose full texts it opens under «Показать
// подробности...», and the seed of this run's draws, so that a teacher can see
// at a glance whether a student started with the class's seed.
void showAbout(QWidget *parent);

#endif // ABOUTBOX_H
