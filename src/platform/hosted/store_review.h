// The store's in-app review, and its local stand-in. On Android it is two steps: the game asks for a review flow,
// and then launches it with what came back. The system's review prompt of the other phone is one call. Tests and the
// driver choose the store's answer: an error code for either step (SetErrorCode), or a mode of StandIn.
#pragma once

#include "platform/hosted/stand_in.h"
#include "platform/runtime/enum.h"

namespace Platform {

NAMED_ENUM(ReviewErrorCode, NoError, PlayStoreNotFound, NetworkError, InvalidRequest, ErrorActivityNotFound,
           InternalError)

// What the first step hands to the second.
struct ReviewInfo {
    int64_t Token = 0;
};

class IStoreReviewService {
public:
    virtual ~IStoreReviewService() = default;

    // Answers on a later frame with the flow to launch, or an error.
    virtual void RequestReviewFlow(Fn<void(ReviewErrorCode, ReviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(ReviewInfo info, Fn<void(ReviewErrorCode)> done) = 0;
    // The system's own prompt, which tells nothing back.
    virtual void RequestSystemReview() = 0;
};

class LocalStoreReview final : public StandIn, public IStoreReviewService {
public:
    LocalStoreReview();

    void RequestReviewFlow(Fn<void(ReviewErrorCode, ReviewInfo)> done) override;
    void LaunchReviewFlow(ReviewInfo info, Fn<void(ReviewErrorCode)> done) override;
    void RequestSystemReview() override;

    // The code that the next requests answer with; NoError lets them through.
    void SetErrorCode(ReviewErrorCode errorCode) { _errorCode = errorCode; }
    // How many review dialogs were shown (simulated), over all runs of the profile.
    int ShownCount() const { return _shownCount; }

private:
    ReviewErrorCode ErrorNow() const;
    // What a request that could not be served answers: never NoError.
    ReviewErrorCode FailureNow() const;

    ReviewErrorCode _errorCode = ReviewErrorCode::NoError;
    int64_t _nextToken = 1;
    int _shownCount = 0;
};

}  // namespace Platform
