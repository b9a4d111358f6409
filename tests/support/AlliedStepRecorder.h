#pragma once
// Records the steps the Allied computer player's rules hand on, in order, in place of the main
// frame; installed into the document for the life of the object.
//
//     AlliedStepRecorder steps(doc);
//     CAlliedSeaThinking(doc).ThinkSea(nullptr);
//     ASSERT_EQ(steps.posts.size(), 1u);
//     EXPECT_EQ(steps.posts[0].step, TurnStep::AlliedSeaMove);
#include <memory>
#include <vector>

#include "core/TurnSteps.h"
#include "document/TamrelDoc.h"

class AlliedStepRecorder : public CTamrelDoc::IAlliedStepPoster {
public:
    struct Post {
        TurnStep step;
        CBasePoint* force;
        // The order posted with the step, kept here in place of the step's handler.
        std::shared_ptr<AlliedOrder> order;
    };

    explicit AlliedStepRecorder(CTamrelDoc& doc) : m_doc(doc), m_previous(doc.m_pAlliedStepPoster) {
        doc.m_pAlliedStepPoster = this;
    }
    ~AlliedStepRecorder() { m_doc.m_pAlliedStepPoster = m_previous; }
    AlliedStepRecorder(const AlliedStepRecorder&) = delete;
    AlliedStepRecorder& operator=(const AlliedStepRecorder&) = delete;

    void PostAlliedStep(TurnStep step, CBasePoint* force) override { posts.push_back(Post{step, force, nullptr}); }
    void PostAlliedOrder(TurnStep step, std::unique_ptr<AlliedOrder> order) override {
        posts.push_back(Post{step, nullptr, std::shared_ptr<AlliedOrder>(std::move(order))});
    }
    // The order of post i as the type the step carries; null when it carries another.
    template <class Order> Order* OrderOf(size_t i) const {
        return i < posts.size() ? dynamic_cast<Order*>(posts[i].order.get()) : nullptr;
    }

    // True when exactly that one step was posted.
    bool PostedOnce(TurnStep step, const CBasePoint* force) const {
        return posts.size() == 1 && posts[0].step == step && posts[0].force == force;
    }
    void Clear() { posts.clear(); }

    std::vector<Post> posts;

private:
    CTamrelDoc& m_doc;
    CTamrelDoc::IAlliedStepPoster* m_previous;
};
