// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#ifndef APPLICATIONATTRIBUTES_H
#define APPLICATIONATTRIBUTES_H

// The application-wide settings that must be made before the application
// object exists: how the window scales on a dense screen and how it is
// drawn. The program and the start-up floor it is measured against share
// them, so that the two start the same way.
void setApplicationAttributes();

#endif // APPLICATIONATTRIBUTES_H
