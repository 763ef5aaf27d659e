Maximize
 obj: 3 x(1,2) + 2 ~r_3 + {a}|b
Subject To
 c(1): x(1,2) + ~r_3 <= 4
 c~2: x(1,2) + 3 ~r_3 + {a}|b <= 6
 c{3}: {a}|b <= 1
End
