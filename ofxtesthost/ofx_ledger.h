// What the OFX test host saw: every host function the plug-in called, in
// order, the resources it holds (images, memory, mutexes), the suites it
// fetched, its messages, and each call it had no business making.
#pragma once

#include <map>
#include <string>
#include <vector>

struct OfxLedger {
    std::map<std::string, int> calls;  // "suite.function" -> count
    std::vector<std::string> sequence;  // every call, in order
    std::vector<std::string> suitesFetched;  // "name/version", NULL answers included
    int imagesFetched = 0, imagesReleased = 0;
    int memoryAllocated = 0, memoryFreed = 0;
    int imageMemoryAllocated = 0, imageMemoryFreed = 0;
    int mutexesCreated = 0, mutexesDestroyed = 0;
    // "type: text" of each message posted.
    std::vector<std::string> messages;
    // A trapped function called, a property read or written against its
    // type or dimension, a read-only property written, a stale handle: one
    // line each. Any of these fails the action that made it.
    std::vector<std::string> faults;

    int callCount(const std::string& call) const;
    // Images, memory blocks and mutexes held now.
    int outstandingImages() const { return imagesFetched - imagesReleased; }
    int outstandingMemory() const {
        return memoryAllocated - memoryFreed + imageMemoryAllocated - imageMemoryFreed;
    }
    int outstandingMutexes() const { return mutexesCreated - mutexesDestroyed; }
};

// A fault to inject: call number failAt (1-based) of the host function
// named failCall ("suite.function", as the ledger names it) fails with
// failWith instead of doing its work. missingSuites are answered NULL.
struct OfxFaultPlan {
    std::string failCall{};
    int failAt = 0;
    int failWith = 1;  // kOfxStatFailed
    std::vector<std::string> missingSuites{};  // "name/version"
};
