\ Problème écrit par tablor au format LP
Minimize
 0.6 x1 + 0.35 x2
Subject To
 5 x1 + 7 x2 >= 8
 4 x1 + 2 x2 >= 15
 2 x1 + x2 >= 3
End
