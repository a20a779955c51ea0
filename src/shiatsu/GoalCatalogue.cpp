#include "shiatsu/GoalCatalogue.h"

namespace shiatsu {

namespace {

constexpr Meridian kBladder{"Bladder Meridian", 0xFFD700};
constexpr Meridian kGallBladder{"Gall Bladder Meridian", 0x87CEFA};
constexpr Meridian kLung{"Lung Meridian", 0x000000};
constexpr Meridian kStomach{"Stomach Meridian", 0xCD5C5C};
constexpr Meridian kSmallIntestine{"S. Intestine Meridian", 0xCDBE70};
constexpr Meridian kTripleHeater{"Triple Heater", 0xFF69B4};
constexpr Meridian kHeart{"Heart Meridian", 0xF8F8FF};
constexpr Meridian kSpleen{"Spleen Meridian", 0x191970};

constexpr const Meridian *kOnlyBladder[] = {&kBladder};
constexpr const Meridian *kOnlyGallBladder[] = {&kGallBladder};
constexpr const Meridian *kOnlyStomach[] = {&kStomach};
constexpr const Meridian *kOnlySpleen[] = {&kSpleen};
constexpr const Meridian *kOnlyTripleHeater[] = {&kTripleHeater};
constexpr const Meridian *kLungAndSpleen[] = {&kLung, &kSpleen};
constexpr const Meridian *kBladderAndLung[] = {&kBladder, &kLung};
constexpr const Meridian *kSmallIntestineAndStomach[] = {&kSmallIntestine, &kStomach};
constexpr const Meridian *kStomachAndSmallIntestine[] = {&kStomach, &kSmallIntestine};
constexpr const Meridian *kTripleHeaterAndSmallIntestine[] = {&kTripleHeater, &kSmallIntestine};
constexpr const Meridian *kTripleHeaterAndHeart[] = {&kTripleHeater, &kHeart};

// Concentration
constexpr std::string_view kConcentration1Steps[] = {
    "a. Place the four fingers of both hands just below your eyes and rest your thumbs on your jaw.",
    "b. Push your fingers gently upward.",
    "c. Hold the pressure for a count of three.",
    "d. Now push your fingers gently downward.",
    "e. Repeat this massage thrice.",
};
constexpr std::string_view kConcentration1Effects[] = {
    "a. Promotes clear thinking.",
    "b. Sharpens the intellect.",
    "c. Improves concentration and focus.",
    "d. Develops patience and tolerance.",
};
constexpr std::string_view kConcentration2Steps[] = {
    "a. Sit down and press your elbow against your upper leg.",
    "b. Move the elbow slowly up and down along the leg, keeping the pressure.",
    "c. Repeat this massage thrice.",
};
constexpr std::string_view kConcentration2Effects[] = {
    "This massage strengthens your thoughts and helps you keep your focus on the work in hand.",
};

// Memory
constexpr std::string_view kMemory1Steps[] = {
    "a. Reach over to your back and place your fingers against your shoulder blades.",
    "b. Press the shoulder blades firmly with your fingertips.",
    "c. Now press the elbow of one arm into the palm of the other hand.",
    "d. Repeat this massage thrice.",
};
constexpr std::string_view kMemory1Effects[] = {
    "a. Frees you from pent-up emotions and tension.",
    "b. Improves blood circulation.",
    "c. Strengthens your memory.",
};
constexpr std::string_view kMemory2Steps[] = {
    "a. Place both your hands on your thigh.",
    "b. Press firmly into the thigh with your thumbs.",
    "c. Move your thumbs up, down and sideways, keeping the pressure.",
};
constexpr std::string_view kMemory2Effects[] = {
    "This massage sharpens your memory and helps you to solve difficult problems with ease.",
};

// Vitality
constexpr std::string_view kVitality1Steps[] = {
    "a. Hold your arm just below the elbow with the thumb and fingers of the other hand.",
    "b. Move your fingers slowly up and down the forearm.",
    "c. Apply gentle pressure and hold it for a count of three.",
};
constexpr std::string_view kVitality1Effects[] = {
    "This is the only massage which provides nourishment to your entire body.",
};
constexpr std::string_view kVitality2Steps[] = {
    "a. Hold one hand with the thumb and fingers of the other hand.",
    "b. Move your fingers slowly up and down over the hand.",
    "c. Apply gentle pressure and hold it for a count of three.",
};
constexpr std::string_view kVitality2Effects[] = {
    "This massage spreads the energy of your body evenly, so that every part of it feels "
    "refreshed.",
};

constexpr std::string_view kDecisionMakingSteps[] = {
    "a. Place the four fingers of both hands on your temples and rest your thumbs on your jaw.",
    "b. Apply gentle pressure on the temples and then release it.",
    "c. Repeat this massage thrice.",
};
constexpr std::string_view kDecisionMakingEffects[] = {
    "a. Brings clarity to your mind.",
    "b. Builds the determination to resolve problems.",
    "c. Helps you take the right action at the right time.",
    "d. Makes you more decisive.",
};

constexpr std::string_view kClearThinkingSteps[] = {
    "a. Join the tips of your thumb and index finger.",
    "b. Place them on the bridge of your nose.",
    "c. Pinch the bridge gently, hold for a moment and release.",
    "d. Repeat this massage thrice.",
};
constexpr std::string_view kClearThinkingEffects[] = {
    "a. Improves concentration.",
    "b. Sharpens the intellect.",
    "c. Encourages creativity.",
    "d. Promotes clear and free thinking.",
};

constexpr std::string_view kDiscriminationSteps[] = {
    "a. Place your index fingers on both sides of your nose.",
    "b. Massage the sides of the nose with small circular movements.",
    "c. Increase the pressure slowly and then release it.",
    "d. Repeat this massage 24 times.",
};
constexpr std::string_view kDiscriminationEffects[] = {
    "a. Balances body, mind and soul.",
    "b. Brings clarity of thought.",
    "c. Improves focus and concentration.",
    "d. Helps you analyse situations.",
};

constexpr std::string_view kCreativeThinkingSteps[] = {
    "a. Place the four fingers of both hands near your cheekbones and rest your thumbs on your "
    "jaw.",
    "b. Press the cheekbones gently.",
    "c. Increase the pressure, hold it and release slowly.",
    "d. Repeat this massage thrice.",
};
constexpr std::string_view kCreativeThinkingEffects[] = {
    "a. Gives you a sharp and quick mind.",
    "b. Improves concentration.",
    "c. Sharpens the intellect.",
    "d. Encourages creativity.",
};

constexpr std::string_view kToleranceSteps[] = {
    "a. Place your index fingers and thumbs on both sides of your neck.",
    "b. Slide them slowly up and down the neck.",
    "c. Press, count to three and release.",
    "d. Repeat this massage thrice.",
};
constexpr std::string_view kToleranceEffects[] = {
    "a. Strengthens your memory.",
    "b. Balances your feelings and emotions.",
    "c. Increases your tolerance.",
};

constexpr std::string_view kFreshEnergySteps[] = {
    "a. Spread out the fingers of both hands.",
    "b. Place your thumbs behind your ears.",
    "c. Slide your fingers outward across your head with a little pressure.",
    "d. Repeat this massage four to six times.",
};
constexpr std::string_view kFreshEnergyEffects[] = {
    "a. Fills you with fresh energy.",
    "b. Relieves pain and stress.",
    "c. Eases headaches and backaches.",
    "d. Improves concentration.",
};

constexpr std::string_view kHeadachesSteps[] = {
    "a. Place your palms on both sides of your head.",
    "b. Press your palms gently inward.",
    "c. Run your fingers across your skull with firm pressure.",
    "d. Repeat this massage thrice.",
};
constexpr std::string_view kHeadachesEffects[] = {
    "a. Restores your energy.",
    "b. Relieves headaches and other pains.",
    "c. Strengthens your memory.",
};

constexpr std::string_view kFriendshipSteps[] = {
    "a. Spread your index and middle fingers apart.",
    "b. Hold your ears between the two fingers.",
    "c. Press the fingers gently against your head.",
    "d. Rub the fingers slowly up and down.",
    "e. Repeat this massage thrice.",
};
constexpr std::string_view kFriendshipEffects[] = {
    "a. Increases your tolerance.",
    "b. Helps you deal with people.",
    "c. Balances your emotions and feelings.",
};

constexpr std::string_view kMetabolismSteps[] = {
    "a. Hold your arm just above the elbow with the thumb and fingers of the other hand.",
    "b. Move your fingers slowly up and down the upper arm.",
    "c. Apply gentle pressure and hold it for a count of three.",
};
constexpr std::string_view kMetabolismEffects[] = {
    "a. Raises your awareness.",
    "b. Keeps you alert.",
    "c. Improves your metabolism.",
};

constexpr std::string_view kCirculationSteps[] = {
    "a. Interlock the fingers of both hands.",
    "b. Push the hands inward against each other and hold.",
    "c. Pull the hands outward and hold.",
    "d. Fold your fingers outward, stretching them gently.",
    "e. Repeat this massage thrice.",
};
constexpr std::string_view kCirculationEffects[] = {
    "a. Helps you regain your energy.",
    "b. Eases stress and tension.",
    "c. Relaxes your whole body.",
};

constexpr std::string_view kCreativitySteps[] = {
    "a. Hold each finger of one hand between the index and middle finger of the other hand.",
    "b. Pull the finger gently outward.",
    "c. Press, hold for a moment and release.",
};
constexpr std::string_view kCreativityEffects[] = {
    "a. Brings new creative ideas.",
    "b. Balances your mind and energy.",
    "c. Increases your mental energy.",
};

constexpr std::string_view kEnergyFlowSteps[] = {
    "a. Hold your leg with the thumbs and fingers of both hands.",
    "b. Move your fingers up and down the leg with firm pressure.",
};
constexpr std::string_view kEnergyFlowEffects[] = {
    "This massage lets energy flow freely from your head down to your feet, leaving you calm and "
    "refreshed.",
};

constexpr MassageTechnique kConcentration[] = {
    {kConcentration1Steps, kConcentration1Effects, 1, kOnlyBladder},
    {kConcentration2Steps, kConcentration2Effects, 2, kLungAndSpleen},
};
constexpr MassageTechnique kMemory[] = {
    {kMemory1Steps, kMemory1Effects, 11, kOnlyGallBladder},
    {kMemory2Steps, kMemory2Effects, 12, kOnlySpleen},
};
constexpr MassageTechnique kVitality[] = {
    {kVitality1Steps, kVitality1Effects, 14, kBladderAndLung},
    {kVitality2Steps, kVitality2Effects, 15, kOnlyTripleHeater},
};
constexpr MassageTechnique kDecisionMaking[] = {
    {kDecisionMakingSteps, kDecisionMakingEffects, 3, kOnlyGallBladder}};
constexpr MassageTechnique kClearThinking[] = {
    {kClearThinkingSteps, kClearThinkingEffects, 4, kOnlyStomach}};
constexpr MassageTechnique kDiscrimination[] = {
    {kDiscriminationSteps, kDiscriminationEffects, 5, kSmallIntestineAndStomach}};
constexpr MassageTechnique kCreativeThinking[] = {
    {kCreativeThinkingSteps, kCreativeThinkingEffects, 6, kStomachAndSmallIntestine}};
constexpr MassageTechnique kTolerance[] = {
    {kToleranceSteps, kToleranceEffects, 7, kOnlyGallBladder}};
constexpr MassageTechnique kFreshEnergy[] = {
    {kFreshEnergySteps, kFreshEnergyEffects, 8, kOnlyBladder}};
constexpr MassageTechnique kHeadaches[] = {
    {kHeadachesSteps, kHeadachesEffects, 9, kOnlyBladder}};
constexpr MassageTechnique kFriendship[] = {
    {kFriendshipSteps, kFriendshipEffects, 10, kOnlyTripleHeater}};
constexpr MassageTechnique kMetabolism[] = {
    {kMetabolismSteps, kMetabolismEffects, 13, kTripleHeaterAndSmallIntestine}};
constexpr MassageTechnique kCirculation[] = {
    {kCirculationSteps, kCirculationEffects, 16, kTripleHeaterAndHeart}};
constexpr MassageTechnique kCreativity[] = {
    {kCreativitySteps, kCreativityEffects, 17, {}}};
// Energy Flow works on the stomach meridian alone; like every one-meridian
// technique it shows no second row.
constexpr MassageTechnique kEnergyFlow[] = {
    {kEnergyFlowSteps, kEnergyFlowEffects, 18, kOnlyStomach}};

} // namespace

const std::array<ShiatsuGoal, kGoalCount> kGoals{{
    {"Concentration", kConcentration},
    {"Memory", kMemory},
    {"Vitality", kVitality},
    {"Decision Making", kDecisionMaking},
    {"Clear Thinking", kClearThinking},
    {"Discrimination", kDiscrimination},
    {"Creative Thinking", kCreativeThinking},
    {"Tolerance", kTolerance},
    {"Fresh Energy", kFreshEnergy},
    {"Headaches", kHeadaches},
    {"Friendship", kFriendship},
    {"Metabolism", kMetabolism},
    {"Circulation", kCirculation},
    {"Creativity", kCreativity},
    {"Energy Flow", kEnergyFlow},
}};

const std::array<std::string_view, kTechniquePictureCount> kTechniquePictureKeys{{
    "Concentration1", "Concentration2", "Decision Making", "ClearThinking", "Discrimination",
    "CreativeThinking", "Tolerance", "FreshEnergy", "HeadAches", "FriendShips", "Memory1",
    "Memory2", "Metabolism", "Vitality1", "Vitality2", "Circulation", "Creativity",
    "EnergyFlow",
}};

} // namespace shiatsu
