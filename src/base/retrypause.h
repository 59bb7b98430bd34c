#pragma once
// The pause before trying again what another connection holds at the same
// moment (a row another transaction has locked, a value another workstation
// changed first): random, so that those who collided do not meet again in
// step, and growing with every attempt up to a cap, so that many of them
// spread out instead of colliding over and over.
//
//   QThread::usleep(RetryPauseUs(attempt, 10000, 250000));

// Microseconds before the attempt-th try again (1 for the first): at random
// between 1 and firstUs doubled for every attempt after the first, at most capUs.
unsigned long RetryPauseUs(int attempt, unsigned long firstUs, unsigned long capUs);
