#ifndef EMBEDDEDFONT_H
#define EMBEDDEDFONT_H

void useEmbeddedFont();

#endif // EMBEDDEDFONT_H
