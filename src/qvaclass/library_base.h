// The roots of the graphics and memory library. They hold nothing and do
// nothing; the drawing and memory classes hang below them.
#pragma once

class QVALIBRARYBASE {};

class OUTPUTLIBRARYBASE : public QVALIBRARYBASE {};
class INPUTLIBRARYBASE : public QVALIBRARYBASE {};
class GRAPHICLIBRARYBASE : public OUTPUTLIBRARYBASE, public INPUTLIBRARYBASE {};
class GRAPHICLIBRARY2D : public GRAPHICLIBRARYBASE {};

class MEMORYLIBRARYBASE : public QVALIBRARYBASE {};
