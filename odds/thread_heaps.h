#pragma once

// The C library's allocator gives every thread that allocates a heap of its own and
// grows it, by default, by just what the allocation that did not fit asks, a page at a
// time. Each growth changes the process's memory map, which every other thread's page
// faults wait for: fifteen threads growing their heaps in their first battles at once
// made a run of 10,000 soldiers a side a fifth slower. After this, heaps are made and
// grown with a large reserve of address space, which takes memory only once it is used.
// It changes how memory is taken, never a result. Safe to call from any thread, and more
// than once.
void PrepareThreadHeaps();
