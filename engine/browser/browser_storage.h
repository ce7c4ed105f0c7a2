#pragma once
// A page's files live in memory; the folder the page keeps in the browser's database
// (IndexedDB) reaches it only when pushed there.
namespace bt::engine {

// Starts pushing the kept folder to the browser's database; returns at once. A push
// asked for while one is under way follows it, so the last write always arrives.
void storeBrowserFiles();

}  // namespace bt::engine
